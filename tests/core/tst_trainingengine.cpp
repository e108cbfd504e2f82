// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The training engine tick by tick, against a fake word window.

#include "core/currentlist.h"
#include "core/displaysettings.h"
#include "core/pacetimer.h"
#include "core/trainingengine.h"
#include "core/trainingview.h"

#include <QSet>
#include <QTest>

namespace {

// A word window that records what the engine has it show: the text of its word label, whether it
// is on screen, and every draw.
class FakeView : public QObject, public TrainingView
{
public:
    explicit FakeView(TrainingEngine &engine) : m_engine(engine)
    {
        engine.setView(this);
        connect(&engine, &TrainingEngine::blankBegan, this, [this] {
            label.clear();
            wordPhase = false;
        });
        connect(&engine, &TrainingEngine::wordBegan, this, [this](const QString &word) {
            // Hidden until drawn in its place.
            wordVisible = false;
            label = word;
            wordPhase = true;
        });
        connect(&engine, &TrainingEngine::drawn, this, [this](int step) {
            label = m_engine.shownWord();
            wordVisible = true;
            draws.append({m_engine.shownWord(), step});
        });
        connect(&engine, &TrainingEngine::frontWanted, this, [this] {
            windowShown = true;
            ++shows;
        });
        connect(&engine, &TrainingEngine::listEnded, this, [this] {
            label.clear();
            wordVisible = false;
            ++pictures;
        });
    }

    struct Draw
    {
        QString word;
        int step;
    };

    QString label = QStringLiteral("lWord"); // the text a new word window's label is made with
    bool wordVisible = true;
    bool wordPhase = false; // whether the label got its text in a word phase
    bool windowShown = false;
    int shows = 0;
    int pictures = 0;
    QList<Draw> draws;

    bool holdsText() const override { return !label.isEmpty(); }
    bool isWordWindowShown() const override { return windowShown; }

private:
    TrainingEngine &m_engine;
};

struct Rig
{
    explicit Rig(const QStringList &words) { current.setWords(words); }

    // Leaves the word area empty, as a training that ended with its picture does.
    void emptyWordArea()
    {
        const QStringList words = current.words();
        current.setWords({});
        engine.start();
        engine.tick();
        current.setWords(words);
        view.pictures = 0;
        view.shows = 0;
        view.windowShown = false;
        view.draws.clear();
    }

    QString run(int limit = 100000)
    {
        QStringList runs;
        QString last;
        int count = 0;
        const auto flush = [&] {
            if (count > 0) {
                runs.append(last + QString::number(count));
            }
        };
        for (int i = 0; i < limit && engine.isRunning(); ++i) {
            const int pictures = view.pictures;
            engine.tick();
            if (view.pictures != pictures) {
                flush();
                count = 0;
                runs.append(QStringLiteral("P"));
                continue;
            }
            QString token = QStringLiteral("-");
            if (view.wordPhase) {
                token = engine.shownWord().isEmpty() ? QStringLiteral("''") : engine.shownWord();
            }
            if (token != last || count == 0) {
                flush();
                last = token;
                count = 0;
            }
            ++count;
        }
        flush();
        return runs.join(QLatin1Char(' '));
    }

    CurrentList current;
    TrainingEngine engine{current};
    FakeView view{engine};
};

} // namespace

class TestTrainingEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void threeWordsFirstTrainingAndAgain();
    void stopDuringWordAndStartAgain();
    void trainings_data();
    void trainings();
    void nextAndPrevious_data();
    void nextAndPrevious();
    void keysWhileStopped();
    void lateTicksKeepThePace_data();
    void lateTicksKeepThePace();
    void emptyListKeepsHiddenWindowHidden();
    void endOfListInAVisibleWindow();
    void windowBroughtToTheFrontOncePerTraining();
    void intervalRule();
    void pauseKeepsTheRestOfThePhase_data();
    void pauseKeepsTheRestOfThePhase();
    void pauseOnlyWhileRunning();
    void teacherPace_data();
    void teacherPace();
    void teacherPaceGlideComesAgain();
    void partsThenWhole_data();
    void partsThenWhole();
    void teacherPaceBlankIsShort_data();
    void teacherPaceBlankIsShort();
    void wordTimeSetsTheTicks_data();
    void wordTimeSetsTheTicks();
    void marks_data();
    void marks();
    void summaryCounts();
    void randomOrderIsAPermutation();
    void startWithTrainsExactlyThoseWords();
};

void TestTrainingEngine::threeWordsFirstTrainingAndAgain()
{
    Rig rig({"kam", "pan", "dak"});
    rig.engine.startOrStop();
    QVERIFY(rig.engine.isRunning());
    QVERIFY(rig.engine.timer().isActive());
    QCOMPARE(rig.engine.wordCounter(), 0);

    // Ticks 1-25 blank (the label still holds the text it was created with), 26-75 word 1, and so
    // on; tick 226 shows the picture and stops.
    QCOMPARE(rig.run(), QStringLiteral("-25 kam50 -25 pan50 -25 dak50 P"));
    QVERIFY(!rig.engine.isRunning());
    QVERIFY(!rig.engine.timer().isActive());
    QCOMPARE(rig.engine.wordCounter(), 1);
    QCOMPARE(rig.view.draws.size(), 225);
    QCOMPARE(rig.view.draws.first().step, 50);
    QCOMPARE(rig.view.draws.at(25).step, 100);
    QCOMPARE(rig.view.draws.at(74).step, 2);

    // The picture emptied the label: the next training shows word 1 from its first tick.
    rig.engine.startOrStop();
    QCOMPARE(rig.engine.wordCounter(), 0);
    QCOMPARE(rig.run(), QStringLiteral("kam50 -25 pan50 -25 dak50 P"));
}

void TestTrainingEngine::stopDuringWordAndStartAgain()
{
    Rig rig({"kam", "pan", "dak"});
    rig.engine.startOrStop();
    rig.run(110); // into the word phase of word 2
    QCOMPARE(rig.engine.shownWord(), QStringLiteral("pan"));
    rig.engine.startOrStop();
    QVERIFY(!rig.engine.isRunning());
    QVERIFY(!rig.engine.timer().isActive());
    QCOMPARE(rig.engine.wordCounter(), 2); // kept while stopped

    // The label still holds word 2, so the new training opens with a blank.
    rig.engine.startOrStop();
    QCOMPARE(rig.run(), QStringLiteral("-25 kam50 -25 pan50 -25 dak50 P"));
}

void TestTrainingEngine::trainings_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("labelBefore");
    QTest::addColumn<QString>("expected");

    QTest::addRow("one_word_after_a_finished_list") << QStringList{"kam"} << QString() << "kam50 P";
    QTest::addRow("stopped_during_a_blank") << QStringList{"kam", "pan"} << QString() << "kam50 -25 pan50 P";
    // An empty word leaves the label empty, so no blank follows it.
    QTest::addRow("empty_word") << QStringList{"kam", "", "dak"} << QString() << "kam50 -25 ''50 dak50 P";
    QTest::addRow("empty_word_first") << QStringList{"", "pan"} << QString() << "''50 pan50 P";
    QTest::addRow("empty_list") << QStringList{} << QStringLiteral("lWord") << "P";
}

void TestTrainingEngine::trainings()
{
    QFETCH(QStringList, words);
    QFETCH(QString, labelBefore);
    QFETCH(QString, expected);

    Rig rig(words);
    if (labelBefore.isEmpty()) {
        rig.emptyWordArea();
    }
    rig.engine.startOrStop();
    QCOMPARE(rig.run(), expected);
    QVERIFY(!rig.engine.isRunning());
    QCOMPARE(rig.engine.wordCounter(), 1);
}

void TestTrainingEngine::nextAndPrevious_data()
{
    QTest::addColumn<int>("ticksBefore");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");

    // Five words a..e, started with an empty label: word k shows at ticks 75(k-1)+1 to 75(k-1)+50,
    // the blank after it at 75(k-1)+51 to 75k. Each key moves one word from the word shown last;
    // a key in a word phase ends it with the usual blank.
    QTest::addRow("next_in_word_2") << 85 << "n"
                                    << "-25 c50 -25 d50 -25 e50 P";
    QTest::addRow("next_in_blank_after_2") << 135 << "n"
                                           << "c50 -25 d50 -25 e50 P";
    QTest::addRow("next_twice_in_word_2") << 85 << "nn"
                                          << "-25 d50 -25 e50 P";
    QTest::addRow("next_in_word_4") << 235 << "n"
                                    << "-25 e50 P";
    QTest::addRow("next_in_blank_after_4") << 285 << "n"
                                           << "e50 P";
    QTest::addRow("next_in_word_5_ends_the_list") << 310 << "n"
                                                  << "P";
    QTest::addRow("next_twice_in_word_4_ends_the_list") << 235 << "nn"
                                                        << "P";
    QTest::addRow("previous_in_word_2") << 85 << "p"
                                        << "-25 a50 -25 b50 -25 c50 -25 d50 -25 e50 P";
    QTest::addRow("previous_in_blank_after_2") << 135 << "p"
                                               << "a50 -25 b50 -25 c50 -25 d50 -25 e50 P";
    QTest::addRow("previous_twice_in_word_4") << 235 << "pp"
                                              << "-25 b50 -25 c50 -25 d50 -25 e50 P";
    QTest::addRow("previous_in_word_1_shows_it_again") << 10 << "p"
                                                       << "-25 a50 -25 b50 -25 c50 -25 d50 -25 e50 P";
    QTest::addRow("next_then_previous_in_word_2") << 85 << "np"
                                                  << "-25 b50 -25 c50 -25 d50 -25 e50 P";
    QTest::addRow("previous_before_first_tick") << 0 << "p"
                                                << "a50 -25 b50 -25 c50 -25 d50 -25 e50 P";
    QTest::addRow("next_before_first_tick") << 0 << "n"
                                            << "a50 -25 b50 -25 c50 -25 d50 -25 e50 P";
}

void TestTrainingEngine::nextAndPrevious()
{
    QFETCH(int, ticksBefore);
    QFETCH(QString, keys);
    QFETCH(QString, expected);

    Rig rig({"a", "b", "c", "d", "e"});
    rig.emptyWordArea();
    rig.engine.startOrStop();
    rig.run(ticksBefore);
    for (const QChar key : keys) {
        if (key == QLatin1Char('n')) {
            rig.engine.next();
        } else {
            rig.engine.previous();
        }
        QCOMPARE(rig.engine.step(), 0);
    }
    QCOMPARE(rig.run(), expected);
}

void TestTrainingEngine::keysWhileStopped()
{
    Rig rig({"a", "b", "c"});
    rig.engine.previous();
    QCOMPARE(rig.engine.wordCounter(), 0); // never below the first word
    for (int i = 0; i < 5; ++i) {
        rig.engine.next();
    }
    QCOMPARE(rig.engine.wordCounter(), 3); // never beyond the end of the list
    QVERIFY(rig.view.draws.isEmpty());

    // Start begins at the first word whatever the keys did.
    rig.emptyWordArea();
    rig.engine.startOrStop();
    QCOMPARE(rig.engine.wordCounter(), 0);
    QCOMPARE(rig.run(), QStringLiteral("a50 -25 b50 -25 c50 P"));
}

void TestTrainingEngine::lateTicksKeepThePace_data()
{
    QTest::addColumn<QList<int>>("batches"); // the ticks each timer tick brings, over and over
    QTest::addColumn<int>("keyAt");          // the tick after which next is pressed; 0 for none

    QTest::addRow("two_at_a_time") << QList<int>{2} << 0;
    QTest::addRow("three_at_a_time") << QList<int>{3} << 0;
    QTest::addRow("now_and_then_eight") << QList<int>{1, 1, 1, 8, 1, 1, 1, 1, 1} << 0;
    QTest::addRow("a_whole_blank_at_once") << QList<int>{1, 26, 1, 1} << 0;
    QTest::addRow("more_than_a_word_at_once") << QList<int>{77} << 0;
    QTest::addRow("next_pressed_between_late_ticks") << QList<int>{3, 5} << 88;
}

void TestTrainingEngine::lateTicksKeepThePace()
{
    // A timer that wakes late hands in every tick that fell due: after each timer tick the
    // training stands exactly where one tick at a time would have brought it, and it drew once.
    QFETCH(QList<int>, batches);
    QFETCH(int, keyAt);

    const QStringList words{"kam", "pan", "dak", "", "bal"};
    Rig late(words);
    Rig steady(words);
    for (Rig *rig : {&late, &steady}) {
        rig->engine.start(); // a new word window: the training opens with a blank
    }
    int ticks = 0;
    bool keyPressed = false;
    for (int i = 0; late.engine.isRunning(); ++i) {
        if (keyAt > 0 && !keyPressed && ticks >= keyAt) {
            late.engine.next();
            steady.engine.next();
            keyPressed = true;
        }
        const int batch = batches.at(i % batches.size());
        const qsizetype drawsBefore = late.view.draws.size();
        late.engine.tick(batch);
        for (int t = 0; t < batch && steady.engine.isRunning(); ++t) {
            steady.engine.tick();
        }
        ticks += batch;
        QCOMPARE(late.engine.isRunning(), steady.engine.isRunning());
        QCOMPARE(late.view.pictures, steady.view.pictures);
        QCOMPARE(late.engine.wordCounter(), steady.engine.wordCounter());
        if (!late.engine.isRunning()) {
            break;
        }
        QCOMPARE(late.engine.step(), steady.engine.step());
        QCOMPARE(late.engine.shownWord(), steady.engine.shownWord());
        QCOMPARE(late.view.label, steady.view.label);
        QCOMPARE(late.view.draws.size(), drawsBefore + 1);
        QCOMPARE(late.view.draws.last().step, steady.view.draws.last().step);
    }
    QCOMPARE(late.view.pictures, 1);
    QVERIFY2(ticks >= 5 * 75 - 25 - (keyAt > 0 ? 50 : 0), qPrintable(QString::number(ticks)));
}

void TestTrainingEngine::emptyListKeepsHiddenWindowHidden()
{
    Rig rig({});
    rig.engine.setWordCounter(4); // left from an earlier list
    rig.engine.startOrStop();
    QCOMPARE(rig.engine.wordCounter(), 0);
    rig.engine.tick();
    QCOMPARE(rig.view.pictures, 1);
    QVERIFY(!rig.engine.isRunning());
    QVERIFY(!rig.engine.timer().isActive());
    QCOMPARE(rig.engine.wordCounter(), 1);
    QVERIFY(!rig.view.windowShown);
    QVERIFY(rig.view.draws.isEmpty());
}

void TestTrainingEngine::endOfListInAVisibleWindow()
{
    // The end of the list changes neither the step nor the window; the picture shows in it.
    Rig rig({"kam"});
    rig.emptyWordArea();
    rig.engine.startOrStop();
    rig.run(50);
    QCOMPARE(rig.engine.step(), 0);
    rig.engine.tick();
    QCOMPARE(rig.view.pictures, 1);
    QCOMPARE(rig.engine.step(), 0);
    QCOMPARE(rig.view.shows, 1);
    QVERIFY(rig.view.windowShown);
    QVERIFY(!rig.engine.isRunning());
}

void TestTrainingEngine::windowBroughtToTheFrontOncePerTraining()
{
    // The first drawn tick of every training brings the word window to the front, also when it is
    // still on screen from the training before; the ticks after it leave the windows alone.
    Rig rig({"kam", "pan"});
    rig.engine.startOrStop();
    QVERIFY(!rig.view.windowShown); // Start alone shows nothing
    rig.engine.tick();
    QCOMPARE(rig.view.shows, 1);
    QCOMPARE(rig.view.draws.size(), 1);
    rig.run();
    QCOMPARE(rig.view.shows, 1);

    rig.engine.startOrStop();
    QVERIFY(rig.view.windowShown);
    rig.engine.tick();
    QCOMPARE(rig.view.shows, 2);
    rig.run();
    QCOMPARE(rig.view.shows, 2);

    // A training of an empty list shows its picture in a window on screen, brought to the front.
    rig.current.setWords({});
    rig.engine.startOrStop();
    rig.engine.tick();
    QCOMPARE(rig.view.pictures, 3);
    QCOMPARE(rig.view.shows, 3);
}

void TestTrainingEngine::intervalRule()
{
    DisplaySettings settings;
    QCOMPARE(settings.interval(), 71); // the speed at start-up, 10
    for (const auto &[speed, interval] :
         {std::pair{1, 80}, std::pair{80, 1}, std::pair{0, 80}, std::pair{81, 1}}) {
        settings.setSpeed(speed);
        QCOMPARE(settings.interval(), interval);
    }
}

void TestTrainingEngine::pauseKeepsTheRestOfThePhase_data()
{
    QTest::addColumn<int>("ticksBefore");
    QTest::addColumn<QString>("afterResume");

    // Ticks 1-25 are the opening blank, 26-75 word 1, 76-100 the blank after it.
    QTest::addRow("in the opening blank") << 10 << "-15 kam50 -25 pan50 P";
    QTest::addRow("in a word") << 40 << "kam35 -25 pan50 P";
    QTest::addRow("on a word's last tick") << 74 << "kam1 -25 pan50 P";
    QTest::addRow("in the blank after a word") << 80 << "-20 pan50 P";
}

void TestTrainingEngine::pauseKeepsTheRestOfThePhase()
{
    QFETCH(int, ticksBefore);
    QFETCH(QString, afterResume);
    Rig rig({"kam", "pan"});
    QList<bool> paused;
    connect(&rig.engine, &TrainingEngine::pausedChanged, this, [&](bool p) { paused.append(p); });
    rig.engine.start();
    for (int i = 0; i < ticksBefore; ++i) {
        rig.engine.tick();
    }
    const QString shown = rig.engine.shownWord();
    const int step = rig.engine.step();

    rig.engine.pause();
    QVERIFY(rig.engine.isPaused());
    QVERIFY(rig.engine.isRunning());
    QVERIFY(!rig.engine.timer().isActive());
    QCOMPARE(paused, QList<bool>{true});
    // Ticks that still come, late ones too, and the keys' words wait for the resume.
    const qsizetype draws = rig.view.draws.size();
    rig.engine.tick();
    rig.engine.tick(30);
    QCOMPARE(rig.view.draws.size(), draws);
    QCOMPARE(rig.engine.step(), step);
    QCOMPARE(rig.engine.shownWord(), shown);

    rig.engine.pauseOrResume();
    QVERIFY(!rig.engine.isPaused());
    QVERIFY(rig.engine.timer().isActive());
    QCOMPARE(paused, (QList<bool>{true, false}));
    QCOMPARE(rig.run(), afterResume);
}

void TestTrainingEngine::pauseOnlyWhileRunning()
{
    Rig rig({"kam", "pan"});
    QList<bool> paused;
    connect(&rig.engine, &TrainingEngine::pausedChanged, this, [&](bool p) { paused.append(p); });
    rig.engine.pause();
    rig.engine.pauseOrResume();
    QVERIFY(!rig.engine.isPaused());
    QVERIFY(paused.isEmpty());

    // Stop ends a paused training; the next one runs from its start, unpaused.
    rig.engine.start();
    rig.engine.tick();
    rig.engine.pause();
    rig.engine.pause(); // a second pause changes nothing
    rig.engine.stop();
    QVERIFY(!rig.engine.isRunning());
    QVERIFY(!rig.engine.isPaused());
    QVERIFY(!rig.engine.timer().isActive());
    QCOMPARE(paused, (QList<bool>{true, false}));
    rig.engine.resume();
    QVERIFY(!rig.engine.timer().isActive());
    // Stopped in the opening blank, the label is empty: the next training opens with word 1.
    rig.engine.start();
    QCOMPARE(rig.run(), QStringLiteral("kam50 -25 pan50 P"));
}

namespace {

// "R....M": the marks of the training's words in order, "R" read well, "M" missed, "." none.
QString markLine(const TrainingEngine &engine)
{
    QString line;
    for (int position = 1; position <= engine.wordCount(); ++position) {
        switch (engine.markOf(position)) {
        case TrainingEngine::Mark::Read:
            line += QLatin1Char('R');
            break;
        case TrainingEngine::Mark::Missed:
            line += QLatin1Char('M');
            break;
        case TrainingEngine::Mark::None:
            line += QLatin1Char('.');
            break;
        }
    }
    return line;
}

} // namespace

void TestTrainingEngine::marks_data()
{
    // Words a, b, c from an empty word area: a shows at ticks 1-50, a blank 51-75, b 76-125, a blank
    // 126-150, c 151-200, the picture at 201. Keys: tN N ticks, R read, M missed, N no mark, > next,
    // < previous, p pause or resume, s stop, T the teacher's pace at 71 ms a tick (a blank of 4).
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");

    QTest::newRow("before the first word there is none to mark") << "R"
                                                                 << "...";
    QTest::newRow("the word on screen") << "t1 R"
                                        << "R..";
    QTest::newRow("the blank after a word marks that word") << "t60 M"
                                                            << "M..";
    QTest::newRow("a later mark replaces the earlier") << "t1 R t10 M t5 R t5 M"
                                                       << "M..";
    QTest::newRow("no mark takes it away") << "t1 M N"
                                           << "...";
    QTest::newRow("each word its own") << "t1 R t80 M t80 R"
                                       << "RMR";
    QTest::newRow("the last word") << "t199 M"
                                   << "..M";
    QTest::newRow("a word shown again keeps its mark until replaced") << "t1 M t80 < t1 t30 R"
                                                                      << "R..";
    QTest::newRow("in the blank that previous brings, the word that was shown") << "t80 < t1 M"
                                                                                << ".M.";
    QTest::newRow("next skips ahead; the mark goes to what shows") << "t1 > t1 t30 M"
                                                                   << ".M.";
    QTest::newRow("while paused") << "t1 p R p"
                                  << "R..";
    QTest::newRow("after the list ended") << "t201 M"
                                          << "...";
    QTest::newRow("after a stop") << "t1 s M"
                                  << "...";
    QTest::newRow("teacher's pace: in the blank after next, the word just shown") << "T t1 > t1 M"
                                                                                  << "M..";
    QTest::newRow("teacher's pace: the blank's last tick, still the word just shown") << "T t1 > t4 M"
                                                                                      << "M..";
    QTest::newRow("teacher's pace: the next word is there 4 ticks after next") << "T t1 > t5 M"
                                                                               << ".M.";
}

void TestTrainingEngine::marks()
{
    QFETCH(QString, keys);
    Rig rig({"a", "b", "c"});
    rig.emptyWordArea();
    QList<QPair<int, TrainingEngine::Mark>> signalled;
    connect(&rig.engine, &TrainingEngine::marked, this, [&](int position, TrainingEngine::Mark mark) {
        signalled.append({position, mark});
    });
    rig.engine.start();
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (key.startsWith(QLatin1Char('t'))) {
            for (int i = key.mid(1).toInt(); i > 0; --i) {
                rig.engine.tick();
            }
        } else if (key == QLatin1String("R")) {
            rig.engine.markRead();
        } else if (key == QLatin1String("M")) {
            rig.engine.markMissed();
        } else if (key == QLatin1String("N")) {
            rig.engine.mark(TrainingEngine::Mark::None);
        } else if (key == QLatin1String(">")) {
            rig.engine.next();
        } else if (key == QLatin1String("<")) {
            rig.engine.previous();
        } else if (key == QLatin1String("p")) {
            rig.engine.pauseOrResume();
        } else if (key == QLatin1String("s")) {
            rig.engine.stop();
        } else if (key == QLatin1String("T")) {
            rig.engine.setInterval(71);
            rig.engine.setTeacherPace(true);
        } else {
            QFAIL(qPrintable(key));
        }
    }
    QTEST(markLine(rig.engine), "marks");
    // Every change was told, and the last one told of each word is the mark it keeps.
    for (const auto &[position, mark] : signalled) {
        QVERIFY(position >= 1 && position <= 3);
    }
    for (int position = 1; position <= 3; ++position) {
        TrainingEngine::Mark last = TrainingEngine::Mark::None;
        for (const auto &[at, mark] : signalled) {
            if (at == position) {
                last = mark;
            }
        }
        QCOMPARE(last, rig.engine.markOf(position));
    }
}

void TestTrainingEngine::summaryCounts()
{
    Rig rig({"kam", "pan", "kam", "dak", "vis"});
    rig.emptyWordArea();
    rig.engine.start();
    rig.engine.tick();
    rig.engine.markMissed(); // kam
    for (int i = 0; i < 75; ++i) {
        rig.engine.tick();
    }
    rig.engine.markRead(); // pan
    for (int i = 0; i < 75; ++i) {
        rig.engine.tick();
    }
    rig.engine.markMissed(); // kam again
    for (int i = 0; i < 75; ++i) {
        rig.engine.tick();
    }
    QCOMPARE(rig.engine.shownWord(), QStringLiteral("dak"));
    rig.engine.stop(); // vis never shows

    const TrainingEngine::Summary summary = rig.engine.summary();
    QCOMPARE(summary.shown, 4);
    QCOMPARE(summary.read, 1);
    QCOMPARE(summary.missed, 2);
    QCOMPARE(summary.unmarked, 2);
    QCOMPARE(summary.missedWords, QStringList{QStringLiteral("kam")});
    QCOMPARE(summary.readWords, QStringList{QStringLiteral("pan")});
    QVERIFY(rig.engine.hasMarks());

    // The next training starts without marks.
    rig.engine.start();
    QVERIFY(!rig.engine.hasMarks());
    QCOMPARE(rig.engine.summary().unmarked, 5);
}

void TestTrainingEngine::randomOrderIsAPermutation()
{
    QStringList words;
    for (int i = 1; i <= 30; ++i) {
        words.append(QStringLiteral("w%1").arg(i));
    }
    Rig rig(words);
    rig.engine.setRandomOrder(true);
    QSet<QString> orders;
    for (int training = 0; training < 3; ++training) {
        rig.emptyWordArea();
        rig.engine.start();
        QStringList shown;
        QList<int> places;
        connect(&rig.engine, &TrainingEngine::wordBegan, this, [&](const QString &word) {
            shown.append(word);
            places.append(rig.engine.wordCounter());
        });
        rig.run();
        rig.engine.disconnect(this);
        // Every word once, and the progress counts 1, 2, 3, ... in the order shown.
        QStringList sorted = shown;
        sorted.sort();
        QStringList expected = words;
        expected.sort();
        QCOMPARE(sorted, expected);
        for (int i = 0; i < places.size(); ++i) {
            QCOMPARE(places.at(i), i + 1);
            QCOMPARE(rig.engine.wordAt(i + 1), shown.at(i));
        }
        orders.insert(shown.join(QLatin1Char(',')));
    }
    // Drawn anew at every start (three equal orders of 30 words would not be chance).
    QVERIFY(orders.size() > 1);
    QVERIFY(!orders.contains(words.join(QLatin1Char(','))));

    // Without the choice the list's own order.
    rig.engine.setRandomOrder(false);
    rig.emptyWordArea();
    rig.engine.start();
    QCOMPARE(rig.run(), words.join(QStringLiteral("50 -25 ")) + QStringLiteral("50 P"));
}

void TestTrainingEngine::startWithTrainsExactlyThoseWords()
{
    Rig rig({"kam", "pan", "dak", "vis"});
    rig.emptyWordArea();
    rig.engine.startWith({QStringLiteral("pan"), QStringLiteral("vis")});
    QCOMPARE(rig.engine.wordCount(), 2);
    QCOMPARE(rig.run(), QStringLiteral("pan50 -25 vis50 P"));
    QCOMPARE(rig.current.wordCount(), 4); // the list itself is as it was

    // Start trains the list again.
    rig.engine.start();
    QCOMPARE(rig.run(), QStringLiteral("kam50 -25 pan50 -25 dak50 -25 vis50 P"));
}

void TestTrainingEngine::partsThenWhole_data()
{
    QTest::addColumn<int>("share");
    QTest::addColumn<bool>("teacherPace");
    QTest::addColumn<int>("pauseAt"); // the tick after which the training pauses for a while; 0 none
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("drawn");
    // Each drawn tick: "-" a blank, "d" the word in its parts, "w" the word whole; with their counts.
    QTest::addRow("half the time in parts") << 50 << false << 0 << 150 << "-25 d25 w25 -25 d25 w25";
    QTest::addRow("a tenth") << 10 << false << 0 << 150 << "-25 d5 w45 -25 d5 w45";
    QTest::addRow("nine tenths") << 90 << false << 0 << 75 << "-25 d45 w5";
    QTest::addRow("none") << 0 << false << 0 << 150 << "-25 w50 -25 w50";
    QTest::addRow("a pause holds the count") << 50 << false << 35 << 150 << "-25 d25 w25 -25 d25 w25";
    // The word waits for the teacher: its phase begins again, whole.
    QTest::addRow("teacher's pace") << 50 << true << 0 << 154 << "-4 d25 w125";
    QTest::addRow("teacher's pace with a pause") << 50 << true << 20 << 154 << "-4 d25 w125";
}

void TestTrainingEngine::partsThenWhole()
{
    QFETCH(int, share);
    QFETCH(bool, teacherPace);
    QFETCH(int, pauseAt);
    QFETCH(int, ticks);
    Rig rig({"kam", "pan", "dak"});
    rig.engine.setInterval(71);
    rig.engine.setTeacherPace(teacherPace);
    rig.engine.setPartsShare(share);
    QStringList drawn;
    QString last;
    int count = 0;
    connect(&rig.engine, &TrainingEngine::drawn, this, [&](int step) {
        const QString token = rig.engine.shownWord().isEmpty() ? QStringLiteral("-")
                              : rig.engine.showsPartsAt(step)  ? QStringLiteral("d")
                                                               : QStringLiteral("w");
        if (token != last && count > 0) {
            drawn.append(last + QString::number(count));
            count = 0;
        }
        last = token;
        ++count;
    });
    rig.engine.start();
    for (int tick = 1; tick <= ticks; ++tick) {
        rig.engine.tick();
        if (tick == pauseAt) {
            rig.engine.pause();
            for (int waited = 0; waited < 30; ++waited) {
                rig.engine.tick();
            }
            rig.engine.resume();
        }
    }
    drawn.append(last + QString::number(count));
    QTEST(drawn.join(QLatin1Char(' ')), "drawn");
}

QTEST_MAIN(TestTrainingEngine)
#include "tst_trainingengine.moc"

void TestTrainingEngine::teacherPace_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    // Each step of `keys`: a number of single ticks, "t" and a number of ticks handed in at once (as
    // by a timer that woke late; the word shown after them in brackets), "n" (next), "p" (previous)
    // or "s" (the space key). The word stays until a key; every blank lasts the 4 ticks of 71 ms
    // nearest 0.3 s.
    QTest::addRow("a word waits") << "1000"
                                  << "-4 kam996";
    QTest::addRow("late ticks wait too") << "25 t400 25"
                                         << "-4 kam21 (kam) kam25";
    QTest::addRow("next goes on") << "100 n 100"
                                  << "-4 kam96 -4 pan96";
    QTest::addRow("space goes on") << "100 s 100"
                                   << "-4 kam96 -4 pan96";
    QTest::addRow("previous goes back") << "100 n 100 p 100"
                                        << "-4 kam96 -4 pan96 -4 kam96";
    // A second press in the blank chooses the word after, and it comes at the next tick.
    QTest::addRow("two presses in the blank") << "100 n 2 n 100"
                                              << "-4 kam96 -2 dak100";
    QTest::addRow("next on the last word ends") << "100 n 100 n 100 n 100"
                                                << "-4 kam96 -4 pan96 -4 dak96 P";
}

void TestTrainingEngine::teacherPace()
{
    QFETCH(QString, keys);
    Rig rig({"kam", "pan", "dak"});
    rig.engine.setInterval(71);
    rig.engine.setTeacherPace(true);
    rig.engine.start();
    QStringList shown;
    for (const QString &key : keys.split(QLatin1Char(' '))) {
        if (key == QLatin1String("n")) {
            rig.engine.next();
        } else if (key == QLatin1String("p")) {
            rig.engine.previous();
        } else if (key == QLatin1String("s")) {
            rig.engine.pauseOrNext();
            QVERIFY(!rig.engine.isPaused());
        } else if (key.startsWith(QLatin1Char('t'))) {
            // Ticks handed in at once, as by a timer that woke late.
            const qsizetype draws = rig.view.draws.size();
            rig.engine.tick(key.mid(1).toInt());
            QCOMPARE(rig.view.draws.size(), draws + 1);
            shown.append(QStringLiteral("(") + rig.engine.shownWord() + QStringLiteral(")"));
        } else {
            shown.append(rig.run(key.toInt()));
        }
    }
    QTEST(shown.join(QLatin1Char(' ')), "shown");
}

void TestTrainingEngine::teacherPaceGlideComesAgain()
{
    // A gliding word glides by again while it waits, so it is never left outside the window: its
    // word phase begins again at its first step, where the motion puts it where it first stood.
    Rig rig({"kam"});
    rig.engine.setInterval(71);
    rig.engine.setTeacherPace(true);
    rig.engine.start();
    rig.run(4 + 120);
    QList<int> steps;
    for (qsizetype i = 4; i < rig.view.draws.size(); ++i) {
        steps.append(rig.view.draws.at(i).step);
    }
    QCOMPARE(steps.first(), 100);
    QCOMPARE(steps.at(49), 2);
    QCOMPARE(steps.at(50), 100);
    QCOMPARE(steps.at(100), 100);

    // Without the teacher's pace the list goes on at the end of the word's time.
    rig.engine.setTeacherPace(false);
    QCOMPARE(rig.run(), QStringLiteral("kam30 P"));
}

void TestTrainingEngine::teacherPaceBlankIsShort_data()
{
    QTest::addColumn<qint64>("intervalNs");
    QTest::addColumn<bool>("teacherPace");
    QTest::addColumn<int>("blankTicks");
    // The ticks nearest 0.3 s, whatever the speed or word time; the normal pace keeps its 25.
    QTest::addRow("speed 1") << qint64(80000000) << true << 4;
    QTest::addRow("speed 10") << qint64(71000000) << true << 4;
    QTest::addRow("speed 40") << qint64(41000000) << true << 7;
    QTest::addRow("speed 80") << qint64(1000000) << true << 300;
    QTest::addRow("word time 0.2 s") << qint64(2666667) << true << 112;
    QTest::addRow("word time 10 s") << qint64(133333333) << true << 2;
    QTest::addRow("longer than 0.3 s a tick") << qint64(700000000) << true << 1;
    QTest::addRow("normal pace at speed 80") << qint64(1000000) << false << 25;
}

void TestTrainingEngine::teacherPaceBlankIsShort()
{
    QFETCH(qint64, intervalNs);
    QFETCH(bool, teacherPace);
    QFETCH(int, blankTicks);
    Rig rig({"kam", "pan"});
    rig.engine.setIntervalNs(intervalNs);
    rig.engine.setTeacherPace(teacherPace);
    rig.emptyWordArea();
    rig.engine.start();
    rig.engine.tick();
    QCOMPARE(rig.engine.shownWord(), QStringLiteral("kam"));
    rig.engine.next();
    QCOMPARE(rig.run(blankTicks + 1), QStringLiteral("-%1 pan1").arg(blankTicks));
}

void TestTrainingEngine::wordTimeSetsTheTicks_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("wordTime");
    QTest::addColumn<qint64>("tickNs");
    QTest::addColumn<int>("shownWordTime");
    // 75 ticks make a word and its blank; a chosen word time overrides the speed's interval.
    QTest::addRow("speed 10") << 10 << 0 << qint64(71000000) << 5325;
    QTest::addRow("speed 80") << 80 << 0 << qint64(1000000) << 75;
    QTest::addRow("0.2 s") << 10 << 200 << qint64(2666667) << 200;
    QTest::addRow("10 s") << 10 << 10000 << qint64(133333333) << 10000;
    QTest::addRow("below the range") << 10 << 50 << qint64(2666667) << 200;
    QTest::addRow("above the range") << 10 << 60000 << qint64(133333333) << 10000;
    QTest::addRow("none chosen") << 40 << -5 << qint64(41000000) << 3075;
}

void TestTrainingEngine::wordTimeSetsTheTicks()
{
    QFETCH(int, speed);
    QFETCH(int, wordTime);
    QFETCH(qint64, tickNs);
    DisplaySettings settings;
    settings.setSpeed(speed);
    settings.setChosenWordTime(wordTime);
    QCOMPARE(settings.tickInterval(), tickNs);
    QTEST(settings.wordTime(), "shownWordTime");
    // The speed keys step a chosen word time by a tenth of a second, and the speed otherwise.
    settings.stepPace(1);
    if (settings.chosenWordTime() > 0) {
        QCOMPARE(settings.wordTime(), std::max(DisplaySettings::MinWordTime, settings.wordTime()));
        QVERIFY(settings.tickInterval() <= tickNs);
        QCOMPARE(settings.speed(), speed);
    } else {
        QCOMPARE(settings.speed(), std::min(speed + 1, DisplaySettings::MaxSpeed));
    }

    // The timer keeps the pace to the nanosecond.
    PaceTimer timer;
    timer.setIntervalNs(tickNs);
    QCOMPARE(timer.intervalNs(), tickNs);
    timer.start();
    QVERIFY(timer.nextDeadline() - PaceTimer::now() <= tickNs);
    QVERIFY(timer.nextDeadline() - PaceTimer::now() > tickNs - 50000000);
    timer.stop();
}
