// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>

class CurrentList;
class PaceTimer;
class TrainingView;

// The flash training as a state machine over the words of the current list, with its own tick
// timer. Every tick counts the phase down and switches between a word phase (50 ticks) and a blank
// phase (25 ticks); after the last word a reward picture ends the list and the training stops
// itself. Where the word stands on screen is the word window's to work out from the phase counter.
//
// The engine holds the running state, the phase counter, the shown word, the word counter the keys
// move, and the words of the training in the order they are shown: the current list's as they were
// at the start (drawn into a random order when that is chosen), or the words a training was started
// with.
//
// While a training runs the adult marks the word shown last (also during the blank after it) as
// read well or missed; a later mark of the same word replaces the earlier one. The marks stay after
// the training ends, until the next one starts. It tells what is to be seen through its
// signals, in the order of a tick: the phase that begins (blankBegan or wordBegan), then drawn, or
// listEnded. The word window listens and draws; it answers only whether it is on screen and
// whether its word area holds a text.
class TrainingEngine : public QObject
{
    Q_OBJECT
public:
    enum class State
    {
        Stopped,
        Running
    };
    Q_ENUM(State)

    static constexpr int WordStep = 100;  // Step at the start of a word phase
    static constexpr int BlankStep = 50;  // Step at the start of a blank phase
    static constexpr int StepPerTick = 2; // a word phase lasts 50 ticks, a blank 25
    // In the teacher's pace the adult chooses when a word goes, so the blank after it only marks the
    // change: about this long, whatever the speed or word time.
    static constexpr int TeacherBlankMs = 300;

    enum class Mark
    {
        None,
        Read,
        Missed
    };
    Q_ENUM(Mark)

    // What the marks of a training come to.
    struct Summary
    {
        int shown = 0; // words shown at least once
        int read = 0;
        int missed = 0;
        int unmarked = 0;        // of the words of the training
        QStringList missedWords; // in the order shown, each once
        QStringList readWords;   // the same for the words read well
    };

    // Trains the words of `current` (read at every start), the word library's current list.
    explicit TrainingEngine(const CurrentList &current, QObject *parent = nullptr);
    ~TrainingEngine() override;

    void setView(TrainingView *view) { m_view = view; }

    // Asked before every start, before the words are taken: a training starts only when it answers
    // true. It may change the current list first (a save of unsaved edits). None: every start goes.
    void setStartCheck(std::function<bool()> check) { m_startCheck = std::move(check); }

    State state() const { return m_state; }
    bool isRunning() const { return m_state == State::Running; }
    // A running training that waits for resume(); it still runs.
    bool isPaused() const { return m_paused; }

    // The tick interval in milliseconds. A new interval restarts the wait for the next tick; the
    // same interval leaves it alone.
    void setInterval(int msec);
    int interval() const;
    // The same in nanoseconds, for a word time that is no whole number of milliseconds a tick.
    void setIntervalNs(qint64 nsec);
    // The timer that drives the ticks while the training runs.
    const PaceTimer &timer() const { return *m_timer; }

    // In the teacher's pace a word stays until next() (or previous()) moves on: at the end of its
    // time the word phase begins again, so a gliding word glides by again. A blank lasts the number
    // of ticks nearest TeacherBlankMs at the interval in force (at least one), so the next word is
    // there before the adult's mark for it.
    void setTeacherPace(bool on) { m_teacherPace = on; }
    bool isTeacherPace() const { return m_teacherPace; }

    // A word first shows in its parts (its syllables and sound groups apart) for `percent` of its
    // phase, then whole; 0 shows it whole from the start. Only the word phase's first run shows the
    // parts: in the teacher's pace a phase that begins again shows the word whole. A pause holds
    // the count where it is.
    void setPartsShare(int percent) { m_partsShare = std::clamp(percent, 0, 100); }
    int partsShare() const { return m_partsShare; }
    // The ticks of a word phase that show the parts: the share of its ticks, rounded, at least one
    // and at most all but one; 0 when no share is set.
    int partsTicks() const;
    // The word drawn at `step` (the phase counter drawn() carries) shows in its parts.
    bool showsPartsAt(int step) const;

    // The words of the training in the order they are shown come in a random order, drawn anew at
    // every start.
    void setRandomOrder(bool on) { m_randomOrder = on; }
    bool isRandomOrder() const { return m_randomOrder; }

    // The words of the training, in the order shown: those of the last start, or, before the first,
    // the current list's.
    int wordCount() const;
    // The word at place `position` of that order, counted from 1; empty outside it.
    QString wordAt(int position) const;
    // The words of the training that runs or ran last, in the order shown; none before the first.
    const QStringList &trainingWords() const { return m_words; }

    // The place of the word shown last in the order of the training (also after it stopped or
    // ended); 0 before the first word.
    int shownPosition() const { return m_lastShown; }
    // The word counter: the place of the word whose phase began last, or one before the word a key
    // chose since (the next word phase shows the word after it). Start sets it to 0, the end of a
    // list to 1; the keys move it while stopped too.
    int wordCounter() const { return m_counter; }
    // Puts the counter at `counter` without a key, as though the words up to it had shown: for a
    // test or a measurement that begins in the middle of a list.
    void setWordCounter(int counter) { m_counter = counter; }
    // The ticks a blank that begins now lasts.
    int blankTicks() const;

    // The place of the word a mark goes to now: the word shown last, while a training runs; 0
    // when there is none (before the first word, or no training runs).
    int markableWord() const;
    Mark markOf(int position) const;
    bool hasMarks() const;
    Summary summary() const;

    // The phase counter of the last tick: WordStep at the first tick of a word phase, down by
    // StepPerTick at every tick; in a blank phase the same from the blank's length.
    int step() const { return m_step; }
    const QString &shownWord() const { return m_shownWord; }

public slots:
    // Starts a training at the first word; the first tick comes one interval later. Does nothing
    // while a training runs, or when the start check says no.
    void start();
    // Stops a running training; what the word window shows stays. Does nothing when none runs.
    void stop();
    // Start and Stop in one button.
    void startOrStop();
    // Starts a training of `words` (the missed words of the last one, say) instead of the current
    // list's, in the same settings. Does nothing while a training runs, or when the start check
    // says no.
    void startWith(const QStringList &words);

    // Marks the word shown last as read well or missed (Mark::None takes the mark away). Does
    // nothing when there is no such word.
    void mark(TrainingEngine::Mark mark);
    void markRead() { mark(Mark::Read); }
    void markMissed() { mark(Mark::Missed); }

    // Pause holds a running training where it is: the word or blank stays on screen, and the ticks
    // wait. Resume goes on with the rest of the phase, its next tick one interval later. Both do
    // nothing while no training runs; Stop ends a paused training as a running one.
    void pause();
    void resume();
    void pauseOrResume();
    // The key that goes on: the next word in the teacher's pace, else pause or resume.
    void pauseOrNext();

    // Moves a running training on by `ticks` ticks and draws once. A timer that wakes late hands in
    // every tick that fell due, so the phases keep the pace of the clock; the phase changes and the
    // end of the list come exactly where single ticks would have brought them.
    void tick(int ticks = 1);

    // Next and previous move one word from the word shown last, with a blank in between as
    // always; both take effect at the next tick. Next on the last word ends the list; previous on
    // the first shows it again. A second press before the word it chose has come moves one word
    // further. Both act while stopped too; the next start begins at the first word all the same.
    void next();
    void previous();

signals:
    void stateChanged(TrainingEngine::State state);
    // The training was paused or resumed; stopping a paused training resumes it first.
    void pausedChanged(bool paused);
    // A blank phase begins: the word area is to be empty at once.
    void blankBegan();
    // A word phase begins: the word label takes `word`, hidden until the draw that follows.
    void wordBegan(const QString &word);
    // A tick moved the training on: the shown word (empty in a blank) is to be drawn where its
    // motion puts it at `step`, the phase counter of this tick.
    void drawn(int step);
    // The first draw of a training: the word window is to come in front of every other window.
    void frontWanted();
    // The list is done: a reward picture ends it. The training has stopped.
    void listEnded();
    // The word at `position` got a mark, or lost it.
    void marked(int position, TrainingEngine::Mark mark);

private:
    bool mayStart();
    void begin(QStringList words);
    int listWordCount() const;
    // The word counted from by the keys: the word shown last, or the one a key chose since.
    int keyedWord() const;
    void chooseWord(int word);

    const CurrentList &m_current;
    TrainingView *m_view = nullptr;
    std::function<bool()> m_startCheck;
    PaceTimer *m_timer;
    State m_state = State::Stopped;
    bool m_paused = false;
    bool m_teacherPace = false;
    bool m_randomOrder = false;
    int m_partsShare = 0;

    // The words of the training in the order shown, with a mark and whether it was shown for each.
    QStringList m_words;
    bool m_wordsTaken = false; // a training has started and taken its words
    QList<Mark> m_marks;
    QList<bool> m_shown;
    int m_lastShown = 0; // place of the word shown last; 0 before the first

    int m_counter = 0; // see wordCounter()
    int m_step = 0;
    QString m_shownWord;
    // The word area holds a text since the last phase change, so a word phase waits for a blank.
    // A training asks the view at its first tick (the text may be one the window was made with),
    // and follows its own phase changes after that.
    bool m_areaHoldsText = true;
    bool m_areaAsked = false;
    // This training shows a word now (not the blank between words, nor the opening blank).
    bool m_wordPhase = false;
    // The word phase runs for the first time since its word came (the teacher's pace begins it again).
    bool m_firstRun = false;
    // A key chose the word that comes next: the counter is one before it until its word phase begins.
    bool m_keyPending = false;
    // The first drawn tick after Start brings the word window to the front.
    bool m_bringToFront = false;
};
