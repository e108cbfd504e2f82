// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The training's tick timer in a real event loop, with the kernel timer and with the plain Qt
// timer it falls back to. Nothing here measures how fast it ticks; the benchmark does that.

#include "core/pacetimer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

Q_DECLARE_METATYPE(PaceTimer::Backend)

class TestPaceTimer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void backends_data();
    void kernelTimerOnLinux();
    void startTicksAndStopStops_data() { backends_data(); }
    void startTicksAndStopStops();
    void stopFromInsideATick_data() { backends_data(); }
    void stopFromInsideATick();
    void lateWakeUpCountsEveryTickDue_data() { backends_data(); }
    void lateWakeUpCountsEveryTickDue();
    void stallIsNotMadeUp_data() { backends_data(); }
    void stallIsNotMadeUp();
    void noTickInsideATick_data() { backends_data(); }
    void noTickInsideATick();
    void newIntervalRestartsTheWait_data() { backends_data(); }
    void newIntervalRestartsTheWait();
    void sameIntervalKeepsTheWait_data() { backends_data(); }
    void sameIntervalKeepsTheWait();
};

void TestPaceTimer::backends_data()
{
    QTest::addColumn<PaceTimer::Backend>("backend");
    QTest::addRow("automatic") << PaceTimer::Backend::Automatic;
    QTest::addRow("plain_timer") << PaceTimer::Backend::PlainTimer;
}

void TestPaceTimer::kernelTimerOnLinux()
{
#ifdef Q_OS_LINUX
    PaceTimer timer;
    QVERIFY(timer.usesKernelTimer());
    PaceTimer plain(PaceTimer::Backend::PlainTimer, nullptr);
    QVERIFY(!plain.usesKernelTimer());
#else
    QSKIP("The kernel timer exists only on Linux");
#endif
}

void TestPaceTimer::startTicksAndStopStops()
{
    QFETCH(PaceTimer::Backend, backend);
    PaceTimer timer(backend, nullptr);
    QVERIFY(!timer.isActive());
    timer.setInterval(2);
    QVERIFY(!timer.isActive()); // setting the interval starts nothing
    QCOMPARE(timer.interval(), 2);

    QSignalSpy ticks(&timer, &PaceTimer::timeout);
    timer.start();
    QVERIFY(timer.isActive());
    QVERIFY(ticks.wait(5000));
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 5000);

    timer.stop();
    QVERIFY(!timer.isActive());
    const int stoppedAt = int(ticks.count());
    QTest::qWait(30); // fifteen intervals
    QCOMPARE(ticks.count(), stoppedAt);
}

void TestPaceTimer::stopFromInsideATick()
{
    // The end of a list stops the timer from inside its own tick.
    QFETCH(PaceTimer::Backend, backend);
    PaceTimer timer(backend, nullptr);
    timer.setInterval(1);
    int ticks = 0;
    connect(&timer, &PaceTimer::timeout, &timer, [&] {
        ++ticks;
        timer.stop();
    });
    timer.start();
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 5000);
    QTest::qWait(20);
    QCOMPARE(ticks, 1);
    QVERIFY(!timer.isActive());
}

void TestPaceTimer::lateWakeUpCountsEveryTickDue()
{
    QFETCH(PaceTimer::Backend, backend);
    PaceTimer timer(backend, nullptr);
    timer.setInterval(1);
    QSignalSpy ticks(&timer, &PaceTimer::timeout);
    timer.start();
    QVERIFY(ticks.wait(5000)); // the first tick lays the grid
    ticks.clear();
    QThread::msleep(50); // the event loop is busy for fifty intervals

    // One timeout that counts the fifty ticks, so a training keeps the pace of the clock.
    QCoreApplication::processEvents();
    QCOMPARE(ticks.count(), 1);
    const int due = ticks.first().first().toInt();
    QVERIFY2(due >= 50, qPrintable(QString::number(due)));
    QCOMPARE(timer.droppedTicks(), 0);
    QVERIFY(timer.nextDeadline() > PaceTimer::now() - 1000000); // back on the grid, not behind it
}

void TestPaceTimer::stallIsNotMadeUp()
{
    QFETCH(PaceTimer::Backend, backend);
    PaceTimer timer(backend, nullptr);
    timer.setInterval(1);
    QSignalSpy ticks(&timer, &PaceTimer::timeout);
    timer.start();
    QVERIFY(ticks.wait(5000));
    ticks.clear();
    QThread::msleep(PaceSchedule::CatchUpLimit / 1000000 + 50);

    QCoreApplication::processEvents();
    QCOMPARE(ticks.count(), 1);
    QCOMPARE(ticks.first().first().toInt(), 1);
    QVERIFY2(timer.droppedTicks() >= 250, qPrintable(QString::number(timer.droppedTicks())));
}

void TestPaceTimer::noTickInsideATick()
{
    // A tick that opens a nested event loop (a message box does) gets no tick inside it.
    QFETCH(PaceTimer::Backend, backend);
    PaceTimer timer(backend, nullptr);
    timer.setInterval(1);
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    connect(&timer, &PaceTimer::timeout, &timer, [&] {
        ++ticks;
        ++depth;
        deepest = std::max(deepest, depth);
        if (ticks == 1) {
            QEventLoop nested;
            QTimer::singleShot(30, &nested, &QEventLoop::quit);
            nested.exec();
        }
        --depth;
    });
    timer.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 5000);
    QCOMPARE(deepest, 1);
    timer.stop();
}

void TestPaceTimer::newIntervalRestartsTheWait()
{
    QFETCH(PaceTimer::Backend, backend);
    PaceTimer timer(backend, nullptr);
    timer.setInterval(60000);
    timer.start();
    const qint64 before = PaceTimer::now();
    QVERIFY(timer.nextDeadline() >= before + qint64(59000) * 1000000);

    // The wait for the next tick starts again from zero with the new interval.
    timer.setInterval(5);
    const qint64 after = PaceTimer::now();
    QVERIFY(timer.isActive());
    QVERIFY(timer.nextDeadline() > before);
    QVERIFY(timer.nextDeadline() <= after + 5 * 1000000);
    QSignalSpy ticks(&timer, &PaceTimer::timeout);
    QVERIFY(ticks.wait(5000));
}

void TestPaceTimer::sameIntervalKeepsTheWait()
{
    // A speed key at either end of the range sets the interval the timer has: the word on screen
    // must not last longer for it.
    QFETCH(PaceTimer::Backend, backend);
    PaceTimer timer(backend, nullptr);
    timer.setInterval(80);
    timer.start();
    const qint64 deadline = timer.nextDeadline();
    QThread::msleep(5);
    timer.setInterval(80);
    QCOMPARE(timer.nextDeadline(), deadline);
    QVERIFY(timer.isActive());
}

QTEST_GUILESS_MAIN(TestPaceTimer)
#include "tst_pacetimer.moc"
