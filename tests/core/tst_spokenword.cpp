// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which word is said and when: the modes against the keys, the phases of a training, pause and
// stop, with time stepped by the test and a stand-in for the voice.

#include "core/currentlist.h"
#include "core/speaker.h"
#include "core/spokenword.h"
#include "core/texts.h"
#include "core/trainingengine.h"
#include "core/trainingview.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A voice that writes down what it is asked to do.
class FakeSpeaker : public Speaker
{
public:
    bool isAvailable() const override { return available; }
    Wording problem() const override { return Wording(u"no voice"_qs); }
    void say(const QString &text) override { log.append(u"say "_qs + text); }
    // Logged even when nothing is being said, so a needless call would show up in the expected
    // lists.
    void silence() override { log.append(u"silence"_qs); }
    void fail() { emit failed(Wording(u"voice gone"_qs)); }

    bool available = true;
    QStringList log;
};

// A word window that holds what the engine last had it show.
class FakeView : public QObject, public TrainingView
{
public:
    // Registers itself with the engine and follows its signals, so the label is filled while a
    // word shows and empty in a blank.
    explicit FakeView(TrainingEngine &engine)
    {
        engine.setView(this);
        connect(&engine, &TrainingEngine::blankBegan, this, [this] { label.clear(); });
        connect(&engine, &TrainingEngine::wordBegan, this, [this](const QString &word) { label = word; });
    }
    // The engine opens a training with a blank when text is left over. The label starts empty
    // here, so tick 1 shows the first word.
    bool holdsText() const override { return !label.isEmpty(); }
    bool isWordWindowShown() const override { return true; }
    QString label;
};

// Engine, view, voice and SpokenWord wired together for one test. Members are built in the order
// declared and destroyed in reverse: current comes before the engine that refers to it, and
// spoken, which uses engine and speaker, is made last and is gone first.
struct Rig
{
    Rig()
    {
        current.setWords({u"maan"_qs, u"vis"_qs, u"boom"_qs});
        // At 10 ms a tick, the teacher's pace has a blank of 30 ticks, the number nearest 0.3 s.
        engine.setInterval(10);
    }
    // Runs a script of steps: "start", "stop", "pause", "resume", "next", "S" (a request), "esc",
    // "fail" (the voice fails), a number of ticks ("51").
    void run(const QString &script)
    {
        for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
            bool isNumber = false;
            const int ticks = step.toInt(&isNumber);
            if (isNumber) {
                for (int i = 0; i < ticks; ++i)
                    engine.tick();
            } else if (step == u"start") {
                engine.start();
            } else if (step == u"stop") {
                engine.stop();
            } else if (step == u"pause") {
                engine.pause();
            } else if (step == u"resume") {
                engine.resume();
            } else if (step == u"next") {
                engine.next();
            } else if (step == u"S") {
                spoken.request();
            } else if (step == u"esc") {
                spoken.silence();
            } else if (step == u"fail") {
                speaker.fail();
            } else {
                // QFAIL marks the test as failed but returns from run() alone, so the caller goes
                // on to its checks.
                QFAIL(qPrintable(u"unknown step "_qs + step));
            }
        }
    }

    CurrentList current;
    TrainingEngine engine{current};
    FakeView view{engine};
    FakeSpeaker speaker;
    SpokenWord spoken{engine, &speaker};
};

} // namespace

// A fresh Rig is built for each test and each row, so no log or label carries over.
class TestSpokenWord : public QObject
{
    Q_OBJECT

private slots:
    void whatIsSaid_data();
    void whatIsSaid();
    void pronunciationWritten();
    void withoutAVoice();
    void failureToldOnceATraining();
};

// A word phase lasts 50 ticks and a blank 25: the first tick shows "maan", the 51st begins its
// blank, the 76th shows "vis".
void TestSpokenWord::whatIsSaid_data()
{
    QTest::addColumn<SpokenWord::Mode>("mode");
    QTest::addColumn<bool>("teacherPace");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("log");
    using M = SpokenWord::Mode;
    // Not even a call to silence() is allowed in rows that expect this.
    const QStringList none;

    // Tick 50 is the last of the word phase, so the voice has not been asked yet.
    QTest::newRow("after: said as its blank begins") << M::AfterWord << false << "start 1 49" << none;
    QTest::newRow("after: blank") << M::AfterWord << false << "start 51" << QStringList{"say maan"};
    QTest::newRow("after: cut off by the next word")
        << M::AfterWord << false << "start 76" << QStringList{"say maan", "silence"};
    QTest::newRow("after: every word")
        << M::AfterWord << false << "start 126" << QStringList{"say maan", "silence", "say vis"};
    QTest::newRow("after: pause silences")
        << M::AfterWord << false << "start 51 pause" << QStringList{"say maan", "silence"};
    // Ticks 52 to 61 are the rest of the same blank; the word belongs to the blank's beginning and
    // is not said twice.
    QTest::newRow("after: resume says nothing again")
        << M::AfterWord << false << "start 51 pause resume 10" << QStringList{"say maan", "silence"};
    QTest::newRow("after: stop silences")
        << M::AfterWord << false << "start 51 stop" << QStringList{"say maan", "silence"};
    QTest::newRow("after: esc silences")
        << M::AfterWord << false << "start 51 esc" << QStringList{"say maan", "silence"};
    QTest::newRow("after: S says the word on screen")
        << M::AfterWord << false << "start 1 S" << QStringList{"say maan"};
    QTest::newRow("after: stopped at once") << M::AfterWord << false << "start stop 60" << none;
    // boom shows at ticks 151 to 200 and has no blank after it, so the end of the list at tick 201
    // takes the blank's place.
    QTest::newRow("after: the last word as the list ends")
        << M::AfterWord << false << "start 300"
        << QStringList{"say maan", "silence", "say vis", "silence", "say boom"};
    // Tick 160 is within boom's word phase: a stop there is no end of the list, so boom goes
    // unsaid, and as the voice is quiet by then no third silence is logged.
    QTest::newRow("after: stopped on the last word")
        << M::AfterWord << false << "start 160 stop 100"
        << QStringList{"say maan", "silence", "say vis", "silence"};

    QTest::newRow("request: nothing by itself") << M::OnRequest << false << "start 126" << none;
    QTest::newRow("request: S on the word")
        << M::OnRequest << false << "start 1 S" << QStringList{"say maan"};
    QTest::newRow("request: S in the blank says the word shown")
        << M::OnRequest << false << "start 60 S" << QStringList{"say maan"};
    QTest::newRow("request: S cut off by the next word")
        << M::OnRequest << false << "start 60 S 16" << QStringList{"say maan", "silence"};
    QTest::newRow("request: S while paused")
        << M::OnRequest << false << "start 1 pause S" << QStringList{"say maan"};
    QTest::newRow("request: S after the list")
        << M::OnRequest << false << "start 300 S" << QStringList{"say boom"};
    QTest::newRow("request: S before any word") << M::OnRequest << false << "S" << none;

    QTest::newRow("off: S") << M::Off << false << "start 1 S 60 S" << none;
    QTest::newRow("off: blank") << M::Off << false << "start 126" << none;

    // The word waits through 200 ticks, and the blank that next brings stays quiet although the
    // mode is AfterWord.
    QTest::newRow("teacher: after word says nothing by itself")
        << M::AfterWord << true << "start 1 200 next 5" << none;
    QTest::newRow("teacher: S says the word on screen")
        << M::AfterWord << true << "start 1 200 S" << QStringList{"say maan"};
    QTest::newRow("teacher: next word cuts off")
        << M::OnRequest << true << "start 1 S next 40" << QStringList{"say maan", "silence"};
    QTest::newRow("teacher: S on the next word")
        << M::OnRequest << true << "start 1 next 40 S" << QStringList{"say vis"};
    // The second next comes in the blank and skips vis: boom shows at the following tick, and the
    // third next ends the list. That end says nothing either, unlike the end in the normal pace.
    QTest::newRow("teacher: the list's end says nothing by itself")
        << M::AfterWord << true << "start 1 next 1 next 1 next 30" << none;
}

void TestSpokenWord::whatIsSaid()
{
    QFETCH(SpokenWord::Mode, mode);
    QFETCH(bool, teacherPace);
    QFETCH(QString, script);
    Rig rig;
    rig.spoken.setMode(mode);
    rig.engine.setTeacherPace(teacherPace);
    rig.run(script);
    QTEST(rig.speaker.log, "log");
}

void TestSpokenWord::pronunciationWritten()
{
    Rig rig;
    rig.spoken.setMode(SpokenWord::Mode::OnRequest);
    // An empty answer means that the word is said as it is written, as with maan.
    rig.spoken.setPronunciation([](const QString &word) { return word == u"vis" ? u"visch"_qs : QString(); });
    // 1 and 75 ticks reach tick 76, where vis shows, so both words are asked for on screen and the
    // change of word brings the silence between.
    rig.run(u"start 1 S 75 S"_qs);
    QCOMPARE(rig.speaker.log, (QStringList{u"say maan"_qs, u"silence"_qs, u"say visch"_qs}));
}

void TestSpokenWord::withoutAVoice()
{
    Rig rig;
    rig.speaker.available = false;
    rig.spoken.setMode(SpokenWord::Mode::AfterWord);
    rig.run(u"start 1"_qs);
    QVERIFY(!rig.spoken.canSay());
    // Tick 61 lies past the blank's beginning at 51, so the automatic saying is tried as well as
    // the request and the stop.
    rig.run(u"S 60 S stop"_qs);
    QVERIFY(rig.speaker.log.isEmpty());

    rig.speaker.available = true;
    QVERIFY(rig.spoken.canSay());
    rig.spoken.setMode(SpokenWord::Mode::Off);
    QVERIFY(!rig.spoken.canSay());
}

void TestSpokenWord::failureToldOnceATraining()
{
    Rig rig;
    rig.spoken.setMode(SpokenWord::Mode::AfterWord);
    QSignalSpy told(&rig.spoken, &SpokenWord::problem);
    // Blanks begin at ticks 51 and 126, so the voice is asked for maan and then for vis, and fails
    // after both; the second failure is kept quiet.
    rig.run(u"start 51 fail 75 fail"_qs);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).value<Wording>().toString(Texts()), u"voice gone"_qs);
    // The training goes on, and the voice is still asked: it may have come back.
    QCOMPARE(rig.engine.state(), TrainingEngine::State::Running);
    QCOMPARE(rig.speaker.log.last(), u"say vis"_qs);
    // A new start makes the failure news again. The stop came in a blank, so the label is empty
    // and maan's own blank begins at tick 51 once more.
    rig.run(u"stop start 51 fail"_qs);
    QCOMPARE(told.count(), 2);
}

QTEST_GUILESS_MAIN(TestSpokenWord)
#include "tst_spokenword.moc"
