// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice log: its lines as a spreadsheet reads them, appending that never cuts the file
// short, a log that cannot be written, and what the results are made of.

#include "core/practicelog.h"
#include "failureof.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(PracticeRecord::Kind)

namespace {

PracticeRecord record(const QString &learner, const QStringList &missed,
                      const QString &when = "2026-12-16 09:05")
{
    PracticeRecord r;
    r.when = QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd HH:mm"));
    r.learner = learner;
    r.level = QStringLiteral("Niveau 1");
    r.list = QStringLiteral("korte a");
    r.speed = 10;
    r.secondsPerWord = 5.3;
    r.shown = 27;
    r.read = 25;
    r.missed = int(missed.size());
    r.missedWords = missed;
    return r;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestPracticeLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lines_data();
    void lines();
    void logWrittenBeforeTheKindOfTraining();
    void appendsWithoutCuttingShort();
    void logThatCannotBeWritten_data();
    void logThatCannotBeWritten();
    void learners();
    void exportForASpreadsheet();
};

void TestPracticeLog::lines_data()
{
    QTest::addColumn<QString>("learner");
    QTest::addColumn<QStringList>("missed");
    QTest::addColumn<double>("secondsPerWord"); // 0: the teacher's pace
    QTest::addColumn<PracticeRecord::Kind>("kind");
    QTest::addColumn<QStringList>("readWords");
    QTest::addColumn<QByteArray>("line");

    const QByteArray start = "2026-12-16 09:05,";
    const QByteArray middle = ",Niveau 1,korte a,10,5.3,27,25,";
    const QByteArray list = ",lijst,";
    const auto plain = PracticeRecord::Kind::List;
    QTest::newRow("plain") << "Sam" << QStringList{"kam", "pan"} << 5.3 << plain << QStringList{}
                           << start + "Sam" + middle + "2,kam; pan" + list;
    QTest::newRow("nothing missed") << "" << QStringList{} << 5.3 << plain << QStringList{}
                                    << start + middle + "0," + list;
    QTest::newRow("a comma in a name") << "Bakker, Sam" << QStringList{"kam"} << 5.3 << plain << QStringList{}
                                       << start + "\"Bakker, Sam\"" + middle + "1,kam" + list;
    QTest::newRow("quotes in a word") << "Sam" << QStringList{"zeg \"aa\""} << 5.3 << plain << QStringList{}
                                      << start + "Sam" + middle + "1,\"zeg \"\"aa\"\"\"" + list;
    QTest::newRow("a line break in a word and a name")
        << "Sam\nJr" << QStringList{"a\nb", "c"} << 5.3 << plain << QStringList{}
        << start + "\"Sam\nJr\"" + middle + "2,\"a\nb; c\"" + list;
    QTest::newRow("semicolons and backslashes in words")
        << "Sam" << QStringList{"a;b", "c\\", "d"} << 5.3 << plain << QStringList{}
        << start + "Sam" + middle + "3,a\\;b; c\\\\; d" + list;
    // An empty word element is a word too; missed, it is written, never lost.
    QTest::newRow("an empty word missed alone") << "Sam" << QStringList{""} << 5.3 << plain << QStringList{}
                                                << start + "Sam" + middle + "1,\\" + list;
    QTest::newRow("an empty word missed among others")
        << "Sam" << QStringList{"kam", ""} << 5.3 << plain << QStringList{}
        << start + "Sam" + middle + "2,kam; " + list;
    QTest::newRow("what a spreadsheet takes for a formula")
        << "=HYPERLINK(\"x\")" << QStringList{"-heid", "@a"} << 5.3 << plain << QStringList{}
        << start + "\"'=HYPERLINK(\"\"x\"\")\"" + middle + "2,'-heid; @a" + list;
    QTest::newRow("not UTF-8 in the program, UTF-8 in the file")
        << "Zoë" << QStringList{"één"} << 5.3 << plain << QStringList{}
        << start + "Zoë" + middle + "1,één" + list;
    // In the teacher's pace a word takes as long as the adult lets it: no seconds are written.
    QTest::newRow("the teacher's pace") << "Sam" << QStringList{"kam"} << 0.0 << plain << QStringList{}
                                        << start + "Sam,Niveau 1,korte a,10,,27,25,1,kam" + list;
    QTest::newRow("a training of the missed words")
        << "Sam" << QStringList{"kam"} << 5.3 << PracticeRecord::Kind::MissedWords << QStringList{}
        << start + "Sam" + middle + "1,kam,gemiste woorden,";
    QTest::newRow("a training of the words missed most often")
        << "Sam" << QStringList{"kam"} << 5.3 << PracticeRecord::Kind::MostMissed << QStringList{}
        << start + "Sam" + middle + "1,kam,meest gemist,";
    // The words read well, written as the missed ones are, in the last column.
    QTest::newRow("the words read well")
        << "Sam" << QStringList{"kam"} << 5.3 << plain << QStringList{"pan", "a;b", "=1"}
        << start + "Sam" + middle + "1,kam,lijst,pan; a\\;b; =1";
}

void TestPracticeLog::lines()
{
    QFETCH(QString, learner);
    QFETCH(QStringList, missed);
    QFETCH(double, secondsPerWord);
    QFETCH(PracticeRecord::Kind, kind);
    QFETCH(QStringList, readWords);
    PracticeRecord written = record(learner, missed);
    written.secondsPerWord = secondsPerWord;
    written.kind = kind;
    written.readWords = readWords;
    QTEST(PracticeLog::line(written), "line");

    // What is written reads back as it was.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("oefenlog.csv"));
    QVERIFY(PracticeLog::append(path, written).isEmpty());
    QVERIFY(PracticeLog::append(path, record(QStringLiteral("Noor"), {QStringLiteral("vis")})).isEmpty());
    const QList<PracticeRecord> read = PracticeLog::read(path).value();
    QCOMPARE(read.size(), 2);
    QVERIFY(read.at(0) == written);
    QCOMPARE(read.at(0).missedWords, missed);
    QCOMPARE(read.at(0).readWords, readWords);
    QCOMPARE(read.at(1).learner, QStringLiteral("Noor"));
}

void TestPracticeLog::logWrittenBeforeTheKindOfTraining()
{
    // A log of the program before the last column: its lines read as they always did, a training
    // without a level as one of the words missed most often, and the new lines after them alike.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("oefenlog.csv"));
    write(path,
          "datum,leerling,niveau,lijst,snelheid,seconden per woord,getoond,goed,gemist,gemiste woorden\n"
          "2026-12-14 09:00,Sam,Niveau 1,korte a,10,5.3,10,8,2,kam; pan\n"
          "2026-12-15 09:00,Sam,,meest gemist,10,,2,1,1,pan\n"
          "2026-12-15 10:00,Sam,,meest gemist,10,,2,1,1,pan,gemiste woorden\n");
    PracticeRecord added = record(QStringLiteral("Sam"), {QStringLiteral("vis")});
    added.kind = PracticeRecord::Kind::MissedWords;
    QVERIFY(PracticeLog::append(path, added).isEmpty());
    const QList<PracticeRecord> read = PracticeLog::read(path).value();
    QCOMPARE(read.size(), 4);
    QCOMPARE(read.at(0).list, QStringLiteral("korte a"));
    QVERIFY(read.at(0).readWords.isEmpty());
    QCOMPARE(read.at(0).missedWords, QStringList({"kam", "pan"}));
    QCOMPARE(read.at(0).kind, PracticeRecord::Kind::List);
    QCOMPARE(read.at(1).kind, PracticeRecord::Kind::MostMissed);
    QCOMPARE(read.at(1).secondsPerWord, 0.0);
    // A line with the kind and without the words read well.
    QCOMPARE(read.at(2).kind, PracticeRecord::Kind::MissedWords);
    QCOMPARE(read.at(2).missedWords, QStringList{QStringLiteral("pan")});
    QVERIFY(read.at(2).readWords.isEmpty());
    QVERIFY(read.at(3) == added);
}

void TestPracticeLog::appendsWithoutCuttingShort()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log/oefenlog.csv"));
    // A new file (in a folder that is made) gets the header first.
    QVERIFY(PracticeLog::append(path, record(QStringLiteral("Sam"), {QStringLiteral("kam")})).isEmpty());
    const QByteArray first = contents(path);
    QCOMPARE(first, PracticeLog::header() + '\n' + PracticeLog::line(record("Sam", {"kam"})) + '\n');

    // A line cut short, as a power cut leaves it: the next starts on a line of its own and what was
    // there stays byte for byte.
    const QByteArray cut = first + "2026-12-16 09:06,Noor,Niv";
    write(path, cut);
    QVERIFY(PracticeLog::append(path, record(QStringLiteral("Daan"), {})).isEmpty());
    const QByteArray after = contents(path);
    QVERIFY(after.startsWith(cut));
    QCOMPARE(after.mid(cut.size()), '\n' + PracticeLog::line(record("Daan", {})) + '\n');
    const QList<PracticeRecord> read = PracticeLog::read(path).value();
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.at(1).learner, QStringLiteral("Daan"));

    // Cut short inside a quote (a name with a comma): that line is passed over, not every line after it;
    // a field may still hold a line break.
    write(path, first + "2026-12-16 09:07,\"Bakker, S\n");
    QVERIFY(PracticeLog::append(path, record(QStringLiteral("Daan"), {})).isEmpty());
    QVERIFY(PracticeLog::append(path, record(QStringLiteral("Sam\nJr"), {})).isEmpty());
    QStringList learners;
    for (const PracticeRecord &r : PracticeLog::read(path).value()) {
        learners.append(r.learner);
    }
    QCOMPARE(learners, QStringList({"Sam", "Daan", "Sam\nJr"}));
    // A file of open quotes is read in a time that grows with its size alone.
    write(path, first + QByteArray(200000, '\n').replace("\n", "\"x\n"));
    QCOMPARE(PracticeLog::read(path).value().size(), 1);

    // An empty file gets the header too.
    write(path, QByteArray());
    QVERIFY(PracticeLog::append(path, record(QStringLiteral("Sam"), {})).isEmpty());
    QVERIFY(contents(path).startsWith(PracticeLog::header() + '\n'));
}

void TestPracticeLog::logThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("blocker"); // what stands where the log or its folder should be
    QTest::addColumn<QString>("logPath");
    QTest::newRow("its folder is a file") << "folder"
                                          << "folder/oefenlog.csv";
    QTest::newRow("the log is a folder") << "oefenlog.csv/"
                                         << "oefenlog.csv";
}

void TestPracticeLog::logThatCannotBeWritten()
{
    QFETCH(QString, blocker);
    QFETCH(QString, logPath);
    QTemporaryDir dir;
    if (blocker.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir(dir.path()).mkpath(blocker));
    } else {
        write(dir.filePath(blocker), "not a folder");
    }
    const QString path = dir.filePath(logPath);
    const QString failure = failureOf(PracticeLog::append(path, record(QStringLiteral("Sam"), {})));
    QVERIFY2(!failure.isEmpty(), "the log was written");
    QVERIFY2(failure.contains(QDir::toNativeSeparators(path)), qPrintable(failure));
    if (!blocker.endsWith(QLatin1Char('/'))) {
        QCOMPARE(contents(dir.filePath(blocker)), QByteArray("not a folder"));
    }
}

void TestPracticeLog::learners()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("oefenlog.csv"));
    QVERIFY(PracticeLog::append(
                path, record(QStringLiteral("Sam"), {"kam", "pan"}, QStringLiteral("2026-12-14 09:00")))
                .isEmpty());
    QVERIFY(
        PracticeLog::append(path, record(QStringLiteral("Noor"), {"kam"}, QStringLiteral("2026-12-15 09:00")))
            .isEmpty());
    QVERIFY(PracticeLog::append(
                path, record(QStringLiteral("sam"), {"dak", "pan"}, QStringLiteral("2026-12-16 09:00")))
                .isEmpty());
    QVERIFY(PracticeLog::append(path, record(QStringLiteral("Sam"), {"vis", "pan", "dak"},
                                             QStringLiteral("2026-12-15 10:00")))
                .isEmpty());

    const QList<PracticeRecord> sam =
        PracticeLog::ofLearner(PracticeLog::read(path).value(), QStringLiteral("Sam"));
    QStringList order;
    for (const PracticeRecord &r : sam) {
        order.append(r.when.toString(QStringLiteral("dd HH")));
    }
    QCOMPARE(order, QStringList({"16 09", "15 10", "14 09"}));
    QVERIFY(PracticeLog::ofLearner(PracticeLog::read(path).value(), QStringLiteral("Daan")).isEmpty());
    // Each learner once, as the newest training spelt the name; a training without a name adds none.
    QVERIFY(
        PracticeLog::append(path, record(QString(), {"kam"}, QStringLiteral("2026-12-16 10:00"))).isEmpty());
    const QStringList names = PracticeLog::learners(PracticeLog::read(path).value());
    QCOMPARE(names, QStringList({"Noor", "sam"}));
    // A name joins in its place; one that is there, in any case, or an empty one changes nothing.
    QCOMPARE(PracticeLog::withLearner(names, QStringLiteral(" Bo ")), QStringList({"Bo", "Noor", "sam"}));
    QCOMPARE(PracticeLog::withLearner(names, QStringLiteral("Ruud")), QStringList({"Noor", "Ruud", "sam"}));
    QCOMPARE(PracticeLog::withLearner(names, QStringLiteral("SAM")), names);
    QCOMPARE(PracticeLog::withLearner(names, QStringLiteral(" ")), names);
    // A name with spaces around it is the learner learners() gives; a blank name is no name.
    QVERIFY(PracticeLog::append(path,
                                record(QStringLiteral(" Noor "), {"vis"}, QStringLiteral("2026-12-17 09:00")))
                .isEmpty());
    QVERIFY(
        PracticeLog::append(path, record(QStringLiteral("  "), {"dak"}, QStringLiteral("2026-12-17 10:00")))
            .isEmpty());
    const QList<PracticeRecord> all = PracticeLog::read(path).value();
    QCOMPARE(PracticeLog::learners(all), QStringList({"Noor", "sam"}));
    QCOMPARE(PracticeLog::ofLearner(all, QStringLiteral("noor")).size(), 2);
    const QList<PracticeRecord> unnamed = PracticeLog::ofLearner(all, QString());
    QCOMPARE(unnamed.size(), 2);
    QCOMPARE(unnamed.constFirst().missedWords, QStringList{QStringLiteral("dak")});
    // Of two trainings in the same minute (a training of the missed words right after its list), the
    // one written later comes first.
    QVERIFY(
        PracticeLog::append(path, record(QStringLiteral("Noor"), {"pan"}, QStringLiteral("2026-12-17 09:00")))
            .isEmpty());
    const QList<PracticeRecord> noor =
        PracticeLog::ofLearner(PracticeLog::read(path).value(), QStringLiteral("Noor"));
    QCOMPARE(noor.size(), 3);
    QCOMPARE(noor.at(0).missedWords, QStringList{QStringLiteral("pan")});
    QCOMPARE(noor.at(1).missedWords, QStringList{QStringLiteral("vis")});
    QVERIFY(PracticeLog::read(dir.filePath(QStringLiteral("missing.csv"))).value().isEmpty());
}

void TestPracticeLog::exportForASpreadsheet()
{
    QTemporaryDir dir;
    PracticeRecord first = record(QStringLiteral("Zoë, B"), {QStringLiteral("kam")});
    first.readWords = {QStringLiteral("pan")};
    const PracticeRecord second = record(QStringLiteral("Zoë, B"), {}, QStringLiteral("2026-12-17 10:00"));
    const QString path = dir.filePath(QStringLiteral("export/Zoë.csv"));
    QVERIFY(PracticeLog::exportTo(path, {first, second}).isEmpty());
    QCOMPARE(contents(path), "\xEF\xBB\xBF" + PracticeLog::header() + "\r\n" + PracticeLog::line(first) +
                                 "\r\n" + PracticeLog::line(second) + "\r\n");
    // A second export replaces the file whole.
    QVERIFY(PracticeLog::exportTo(path, {second}).isEmpty());
    QCOMPARE(contents(path),
             "\xEF\xBB\xBF" + PracticeLog::header() + "\r\n" + PracticeLog::line(second) + "\r\n");

    // A file that cannot be written is named with the reason, and what stood there stays.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder.csv")));
    const QString blocked = dir.filePath(QStringLiteral("folder.csv"));
    const QString failure = failureOf(PracticeLog::exportTo(blocked, {first}));
    QVERIFY2(failure.contains(QDir::toNativeSeparators(blocked)), qPrintable(failure));
    QVERIFY(QFileInfo(blocked).isDir());
}

QTEST_GUILESS_MAIN(TestPracticeLog)
#include "tst_practicelog.moc"
