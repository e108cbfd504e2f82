// The deadlines of the training's tick timer, on a clock the test moves itself.

#include "training/paceschedule.h"

#include <QTest>

class TestPaceSchedule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lateWakeUpsDoNotDrift();
    void ticksLateByAWholeIntervalAreDropped_data();
    void ticksLateByAWholeIntervalAreDropped();
    void earlyWakeUpIsNoTick();
    void restartBeginsAFreshGrid();
};

void TestPaceSchedule::lateWakeUpsDoNotDrift()
{
    // Every wake-up comes 0.3 ms late and every tick is due on the grid all the same: after 1000
    // ticks of 1 ms the next one is due at 1001 ms, not 1300.
    PaceSchedule schedule;
    schedule.start(0, 1000000);
    for (int i = 1; i <= 1000; ++i) {
        QVERIFY(schedule.due(qint64(i) * 1000000 + 300000));
        QCOMPARE(schedule.deadline(), qint64(i + 1) * 1000000);
    }
    QCOMPARE(schedule.dropped(), 0);
}

void TestPaceSchedule::ticksLateByAWholeIntervalAreDropped_data()
{
    QTest::addColumn<qint64>("wake"); // the first wake-up, with the first tick due at 10
    QTest::addColumn<qint64>("nextDeadline");
    QTest::addColumn<qint64>("dropped");

    // Interval 10, ticks due at 10, 20, 30, ...
    QTest::addRow("on_time") << qint64(10) << qint64(20) << qint64(0);
    QTest::addRow("late_less_than_an_interval") << qint64(19) << qint64(20) << qint64(0);
    QTest::addRow("late_a_whole_interval") << qint64(20) << qint64(30) << qint64(1);
    QTest::addRow("late_two_and_a_half") << qint64(35) << qint64(40) << qint64(2);
    QTest::addRow("late_a_hundred") << qint64(1010) << qint64(1020) << qint64(100);
}

void TestPaceSchedule::ticksLateByAWholeIntervalAreDropped()
{
    QFETCH(qint64, wake);
    QFETCH(qint64, nextDeadline);
    QFETCH(qint64, dropped);

    PaceSchedule schedule;
    schedule.start(0, 10);
    QVERIFY(schedule.due(wake)); // one tick, however late
    QCOMPARE(schedule.deadline(), nextDeadline);
    QCOMPARE(schedule.dropped(), dropped);
    QVERIFY(schedule.deadline() > wake);
    QVERIFY(!schedule.due(wake)); // nothing made up
}

void TestPaceSchedule::earlyWakeUpIsNoTick()
{
    PaceSchedule schedule;
    schedule.start(100, 10);
    QVERIFY(!schedule.due(109));
    QCOMPARE(schedule.deadline(), 110);
    QVERIFY(schedule.due(110));
}

void TestPaceSchedule::restartBeginsAFreshGrid()
{
    PaceSchedule schedule;
    schedule.start(0, 80);
    QVERIFY(schedule.due(80));
    schedule.start(95, 1); // a new interval: the wait starts again from zero
    QCOMPARE(schedule.deadline(), 96);
    QCOMPARE(schedule.interval(), 1);
}

QTEST_APPLESS_MAIN(TestPaceSchedule)
#include "tst_paceschedule.moc"
