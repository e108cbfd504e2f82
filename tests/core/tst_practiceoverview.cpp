// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A learner's progress as the practice log tells it: the score of a training, each word's tries with
// its last results and the ranking of the words still missed, the days of the chart and a period,
// over small logs, one of them written before the kind of training and the words read well came.

#include "core/practicelog.h"
#include "core/practiceoverview.h"

#include <QTest>

namespace {

QList<PracticeRecord> logOf(const QString &file, const QString &learner)
{
    const QString path = QFINDTESTDATA(QStringLiteral("data/overview/") + file);
    const Result<QList<PracticeRecord>> read = PracticeLog::read(path);
    return PracticeLog::ofLearner(read.value(), learner);
}

// A word's results as marks: "-" missed, "+" read well, oldest first.
QString marks(const QList<bool> &results)
{
    QString text;
    for (const bool read : results) {
        text += read ? QLatin1Char('+') : QLatin1Char('-');
    }
    return text;
}

// Each word's line: "word tried/read/missed marks".
QStringList linesOf(const QList<PracticeOverview::WordResult> &results)
{
    QStringList lines;
    for (const PracticeOverview::WordResult &result : results) {
        lines.append(QStringLiteral("%1 %2/%3/%4 %5")
                         .arg(result.word)
                         .arg(result.tried)
                         .arg(result.read)
                         .arg(result.missed)
                         .arg(marks(result.results)));
    }
    return lines;
}

QStringList linesOf(const QList<PracticeOverview::Day> &days)
{
    QStringList lines;
    for (const PracticeOverview::Day &day : days) {
        lines.append(QStringLiteral("%1 %2x %3/%4 %5s")
                         .arg(day.date.toString(Qt::ISODate))
                         .arg(day.trainings)
                         .arg(day.read)
                         .arg(day.marked)
                         .arg(day.secondsPerWord, 0, 'f', 1));
    }
    return lines;
}

} // namespace

class TestPracticeOverview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scoreOfATraining_data();
    void scoreOfATraining();
    void wordsOfALog_data();
    void wordsOfALog();
    void rankingByRecentMisses_data();
    void rankingByRecentMisses();
    void daysAndPeriod();
};

void TestPracticeOverview::scoreOfATraining_data()
{
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("marked");
    QTest::addColumn<int>("percent");
    QTest::newRow("8 of 10") << 8 << 10 << 80;
    QTest::newRow("rounded down") << 1 << 3 << 33;
    QTest::newRow("rounded up") << 2 << 3 << 67;
    QTest::newRow("a half, away from zero") << 1 << 8 << 13;
    QTest::newRow("all") << 4 << 4 << 100;
    QTest::newRow("none read") << 0 << 2 << 0;
    QTest::newRow("none marked") << 0 << 0 << -1;
}

void TestPracticeOverview::scoreOfATraining()
{
    QFETCH(int, read);
    QFETCH(int, marked);
    QTEST(PracticeOverview::percentRead(read, marked), "percent");
}

void TestPracticeOverview::wordsOfALog_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("stillMissed");
    // kam missed every time; boom twice; vuur missed once and then read well three times, so it is
    // learned and stands last. A word missed and read in one training (kam on 16 November) counts
    // as missed there. Words never missed (pan, vis, roos) are no problem words.
    QTest::newRow("a log with the words read well")
        << "weeks.csv" << QStringList{"kam 5/0/5 -----", "boom 2/0/2 --", "vuur 4/3/1 -+++"}
        << QStringList{"kam", "boom"};
    // A log from before the words read well: only the misses count, as before.
    QTest::newRow("a log without the kind of training")
        << "old.csv" << QStringList{"vuur 2/0/2 --", "kam 1/0/1 -"} << QStringList{"vuur", "kam"};
    QTest::newRow("a log that is not there") << "missing.csv" << QStringList{} << QStringList{};
}

void TestPracticeOverview::wordsOfALog()
{
    QFETCH(QString, file);
    const QList<PracticeOverview::WordResult> results = PracticeOverview::wordResults(logOf(file, "Sam"));
    QTEST(linesOf(results), "words");
    QTEST(PracticeOverview::stillMissed(results), "stillMissed");
}

void TestPracticeOverview::rankingByRecentMisses_data()
{
    // Each word's marks, one a training in turn: "-" missed, "+" read well, "." not in that training.
    QTest::addColumn<QStringList>("histories");
    QTest::addColumn<QStringList>("ranked"); // the words in their order, "(learned)" after those learned
    QTest::newRow("recent misses over old ones")
        << QStringList{"old=------++++-", "new=...........--"} << QStringList{"new", "old"};
    QTest::newRow("read well twice: learned, below the rest")
        << QStringList{"vuur=---++", "kam=-"} << QStringList{"kam", "vuur (learned)"};
    QTest::newRow("read well once after misses: still missed")
        << QStringList{"vuur=---+", "kam=-"} << QStringList{"vuur", "kam"};
    QTest::newRow("equal recent misses: the one missed last first")
        << QStringList{"a=-+", "b=+-"} << QStringList{"b", "a"};
    QTest::newRow("equal recent misses and last: more misses in all first")
        << QStringList{"b=-++---+-", "a=.------+-"} << QStringList{"a", "b"};
    QTest::newRow("all equal: as first met") << QStringList{"a=.-", "b=-."} << QStringList{"b", "a"};
    QTest::newRow("a miss before the last five tries no longer counts")
        << QStringList{"a=-+-+++", "b=--"} << QStringList{"b", "a (learned)"};
}

void TestPracticeOverview::rankingByRecentMisses()
{
    QFETCH(QStringList, histories);
    QList<PracticeRecord> oldestFirst;
    for (const QString &history : histories) {
        const QString word = history.section(QLatin1Char('='), 0, 0);
        const QString marks = history.section(QLatin1Char('='), 1);
        for (qsizetype i = 0; i < marks.size(); ++i) {
            while (oldestFirst.size() <= i) {
                PracticeRecord record;
                record.when = QDateTime(QDate(2026, 11, 1).addDays(oldestFirst.size()), QTime(9, 0));
                oldestFirst.append(record);
            }
            if (marks.at(i) == QLatin1Char('-')) {
                oldestFirst[i].missedWords.append(word);
                ++oldestFirst[i].missed;
            } else if (marks.at(i) == QLatin1Char('+')) {
                oldestFirst[i].readWords.append(word);
                ++oldestFirst[i].read;
            }
        }
    }
    QList<PracticeRecord> newestFirst(oldestFirst.crbegin(), oldestFirst.crend());
    const QList<PracticeOverview::WordResult> results = PracticeOverview::wordResults(newestFirst);
    QStringList ranked;
    for (const PracticeOverview::WordResult &result : results) {
        ranked.append(result.learned() ? result.word + QStringLiteral(" (learned)") : result.word);
    }
    QTEST(ranked, "ranked");
}

void TestPracticeOverview::daysAndPeriod()
{
    const QList<PracticeRecord> sam = logOf(QStringLiteral("weeks.csv"), QStringLiteral("Sam"));
    QCOMPARE(sam.size(), 5);
    // The mean pace of a day's trainings with a pace; the teacher's pace has none.
    QCOMPARE(linesOf(PracticeOverview::days(sam)),
             QStringList({"2026-11-02 2x 3/6 4.5s", "2026-11-09 1x 3/4 0.0s", "2026-11-16 1x 3/5 3.0s",
                          "2026-11-23 1x 0/2 3.0s"}));
    QCOMPARE(linesOf(PracticeOverview::days(sam, QStringLiteral("Week 1"))),
             QStringList({"2026-11-02 2x 3/6 4.5s", "2026-11-09 1x 3/4 0.0s"}));
    QCOMPARE(PracticeOverview::days(sam, QStringLiteral("Week 1")).constFirst().percentRead(), 50.0);
    // A learner with one training has one day.
    const QList<PracticeRecord> noor = logOf(QStringLiteral("weeks.csv"), QStringLiteral("Noor"));
    QCOMPARE(linesOf(PracticeOverview::days(noor)), QStringList{"2026-11-09 1x 0/4 4.6s"});
    QCOMPARE(PracticeOverview::days(noor).constFirst().percentRead(), 0.0);
    QVERIFY(PracticeOverview::days(noor, QStringLiteral("Week 2")).isEmpty());

    // A period holds both its days; an open end holds everything on that side.
    const auto dates = [](const QList<PracticeRecord> &records) {
        QStringList list;
        for (const PracticeRecord &record : records) {
            list.append(record.when.toString(QStringLiteral("MM-dd HH")));
        }
        return list;
    };
    QCOMPARE(dates(PracticeOverview::inPeriod(sam, QDate(2026, 11, 9), QDate(2026, 11, 16))),
             QStringList({"11-16 09", "11-09 09"}));
    QCOMPARE(dates(PracticeOverview::inPeriod(sam, QDate(), QDate(2026, 11, 2))),
             QStringList({"11-02 13", "11-02 09"}));
    QCOMPARE(PracticeOverview::inPeriod(sam, QDate(2026, 11, 24), QDate()).size(), 0);
    QCOMPARE(PracticeOverview::span(sam), qMakePair(QDate(2026, 11, 2), QDate(2026, 11, 23)));
    QCOMPARE(PracticeOverview::lists(sam), QStringList({"meest gemist", "Week 1", "Week 2"}));
    // The old log: its days as they were.
    QCOMPARE(linesOf(PracticeOverview::days(logOf(QStringLiteral("old.csv"), QStringLiteral("Sam")))),
             QStringList({"2026-10-05 1x 8/10 5.3s", "2026-10-06 2x 11/12 5.3s"}));
}

QTEST_GUILESS_MAIN(TestPracticeOverview)
#include "tst_practiceoverview.moc"
