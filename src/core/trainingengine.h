#pragma once

#include <QString>

struct TInstellingen;
struct TResources;
class TrainingView;

// The flash training as a state machine over the words of the current list. Every tick counts the
// phase down, switches between a word phase (50 ticks) and a blank phase (25 ticks), works out
// where the word stands for the chosen motion and has the view draw it; after the last word the
// view shows a reward picture and the training stops itself.
//
// The engine holds the phase counter, the shown word and its position. The list and the index of
// the current word stay in `current`; the running state stays the caption of the main window's
// Start/Stop button, which the caller passes in and sets.
class TrainingEngine
{
public:
    static constexpr int WordStep = 100;  // Step at the start of a word phase
    static constexpr int BlankStep = 50;  // Step at the start of a blank phase
    static constexpr int StepPerTick = 2; // a word phase lasts 50 ticks, a blank 25

    TrainingEngine(TInstellingen &current, const TResources &texts);

    void setView(TrainingView *view) { m_view = view; }
    TrainingView *view() const { return m_view; }

    struct StartStop
    {
        QString caption; // the caption the main window's Start/Stop button gets
        bool running;    // whether the tick timer runs from now on
    };
    // The Start/Stop decision by the caption the button shows now: exactly the start caption
    // starts a training from the first word; any other caption stops it.
    StartStop startStop(const QString &caption);

    // Moves a running training on by `ticks` ticks and draws once. A timer that wakes late hands in
    // every tick that fell due, so the phases keep the pace of the clock; the phase changes and the
    // end of the list come exactly where single ticks would have brought them.
    void tick(int ticks = 1);

    // Next and previous move one word from the word shown last, with a blank in between as
    // always; both take effect at the next tick. Next on the last word ends the list; previous on
    // the first shows it again. A second press before the word it chose has come moves one word
    // further.
    void volgendeWoord();
    void vorigeWoord();

    // The tick interval in milliseconds for a speed position: a higher position is faster, the
    // highest gives 1 ms.
    static int intervalFor(int position, int maximum) { return maximum - position + 1; }

    int step() const { return m_step; }
    const QString &shownWord() const { return m_shownWord; }
    int wordX() const { return m_wordX; }
    int wordY() const { return m_wordY; }

private:
    void computePosition();
    // The word counted from by the keys: the word shown last, or the one a key chose since.
    int keyedWord() const;
    void chooseWord(int word);

    TInstellingen &m_current;
    const TResources &m_texts;
    TrainingView *m_view = nullptr;

    int m_step = 0;
    QString m_shownWord;
    int m_wordX = 0;
    int m_wordY = 0;
    // A key chose the word that comes next: hw is one before it until its word phase begins.
    bool m_keyPending = false;
    // The first drawn tick after Start shows the word window in front of every other window.
    bool m_bringToFront = false;
};
