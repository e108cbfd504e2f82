// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The deadlines of the training's tick timer, on a clock the test moves itself.

#include "core/paceschedule.h"

#include <QTest>

class TestPaceSchedule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lateWakeUpsDoNotDrift();
    void lateWakeUpBringsEveryTickDue_data();
    void lateWakeUpBringsEveryTickDue();
    void gridRunsFromTheFirstTick();
    void earlyWakeUpIsNoTick();
    void restartBeginsAFreshGrid();
};

void TestPaceSchedule::lateWakeUpsDoNotDrift()
{
    // Every wake-up comes 0.3 ms late and every tick is due on the grid all the same: after 1000
    // ticks of 1 ms the next one is due at 1001 ms, not 1300.
    PaceSchedule schedule;
    schedule.start(0, 1000000);
    QCOMPARE(schedule.due(1000000), 1);
    for (int i = 2; i <= 1000; ++i) {
        QCOMPARE(schedule.due(qint64(i) * 1000000 + 300000), 1);
        QCOMPARE(schedule.deadline(), qint64(i + 1) * 1000000);
    }
    QCOMPARE(schedule.dropped(), 0);
}

void TestPaceSchedule::lateWakeUpBringsEveryTickDue_data()
{
    QTest::addColumn<qint64>("interval");
    QTest::addColumn<qint64>("late"); // how late the wake-up after the first tick comes
    QTest::addColumn<int>("ticks");
    QTest::addColumn<qint64>("nextDeadline"); // counted from the tick that was due
    QTest::addColumn<qint64>("dropped");

    const qint64 ms = 1000000;
    QTest::addRow("on_time") << 10 * ms << qint64(0) << 1 << 10 * ms << qint64(0);
    QTest::addRow("late_less_than_an_interval") << 10 * ms << 9 * ms << 1 << 10 * ms << qint64(0);
    QTest::addRow("late_a_whole_interval") << 10 * ms << 10 * ms << 2 << 20 * ms << qint64(0);
    QTest::addRow("late_two_and_a_half") << 10 * ms << 25 * ms << 3 << 30 * ms << qint64(0);
    // At 1 ms a tick, a wake-up 8 ms late is eight ticks more, and all of them count.
    QTest::addRow("fastest_speed_8_ms_late") << ms << 8 * ms << 9 << 9 * ms << qint64(0);
    QTest::addRow("just_within_the_limit") << ms << 250 * ms << 251 << 251 * ms << qint64(0);
    // A stall is no delay to make up: one tick comes, and the grid goes on after it.
    QTest::addRow("stall_beyond_the_limit") << ms << 250 * ms + 1 << 1 << 251 * ms << qint64(250);
    QTest::addRow("long_stall_slow_speed") << 80 * ms << 10000 * ms << 1 << 10080 * ms << qint64(125);
}

void TestPaceSchedule::lateWakeUpBringsEveryTickDue()
{
    QFETCH(qint64, interval);
    QFETCH(qint64, late);
    QFETCH(int, ticks);
    QFETCH(qint64, nextDeadline);
    QFETCH(qint64, dropped);

    PaceSchedule schedule;
    schedule.start(0, interval);
    QCOMPARE(schedule.due(interval), 1); // the first tick, on time
    const qint64 due = schedule.deadline();
    QCOMPARE(due, 2 * interval);
    QCOMPARE(schedule.due(due + late), ticks);
    QCOMPARE(schedule.deadline(), due + nextDeadline);
    QCOMPARE(schedule.dropped(), dropped);
    QVERIFY(schedule.deadline() > due + late);
    QCOMPARE(schedule.due(due + late), 0); // nothing counted twice
}

void TestPaceSchedule::gridRunsFromTheFirstTick()
{
    // However late the first tick comes, it is one tick, and the phase it begins lasts in full.
    PaceSchedule schedule;
    schedule.start(0, 10);
    QCOMPARE(schedule.due(9), 0);
    QCOMPARE(schedule.due(47), 1);
    QCOMPARE(schedule.deadline(), 57);
    QCOMPARE(schedule.due(57), 1);
    QCOMPARE(schedule.deadline(), 67);
    QCOMPARE(schedule.dropped(), 0);
}

void TestPaceSchedule::earlyWakeUpIsNoTick()
{
    PaceSchedule schedule;
    schedule.start(100, 10);
    QCOMPARE(schedule.due(109), 0);
    QCOMPARE(schedule.deadline(), 110);
    QCOMPARE(schedule.due(110), 1);
}

void TestPaceSchedule::restartBeginsAFreshGrid()
{
    PaceSchedule schedule;
    schedule.start(0, 80);
    QCOMPARE(schedule.due(80), 1);
    schedule.start(95, 1); // a new interval: the wait starts again from zero
    QCOMPARE(schedule.deadline(), 96);
    QCOMPARE(schedule.interval(), 1);
}

QTEST_APPLESS_MAIN(TestPaceSchedule)
#include "tst_paceschedule.moc"
