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

    // One tick of a running training.
    void tick();

    // Step to the next or previous word; both take effect at the next tick.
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

    TInstellingen &m_current;
    const TResources &m_texts;
    TrainingView *m_view = nullptr;

    int m_step = 0;
    QString m_shownWord;
    int m_wordX = 0;
    int m_wordY = 0;
};
