// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results page: one learner's trainings from the practice log, newest first, the words that
// learner missed most often, a training of those words and its line in the log, and a log that
// cannot be read.

#include "controls.h"
#include "core/practicelog.h"
#include "core/trainingengine.h"
#include "testsupport.h"
#include "ui/listbox.h"
#include "ui/mainwindow.h"
#include "ui/program.h"
#include "ui/resultspage.h"
#include "ui/wordwindow.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QByteArray WordFile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<zorbelin>\n"
                            "  <niveau naam=\"Niveau 1\">\n"
                            "    <lijst naam=\"Week 1\" soort=\"mkm\">\n"
                            "      <woord>kam</woord>\n"
                            "      <woord>pan</woord>\n"
                            "    </lijst>\n"
                            "  </niveau>\n"
                            "</zorbelin>\n";

const QByteArray Header =
    "datum,leerling,niveau,lijst,snelheid,seconden per woord,getoond,goed,gemist,gemiste woorden\n";

// Two learners and a training without a name, not in the order they were held. Sam's newest
// training spells the name "sam".
const QByteArray TwoLearners = Header + "2026-03-02 09:15,Sam,Niveau 1,Week 1,20,4.6,3,1,2,pan; dak\n"
                                        "2026-03-01 10:00,Noor,Niveau 1,Week 1,20,4.6,3,2,1,kam\n"
                                        "2026-03-03 08:30,sam,Niveau 2,Week 3,10,5.3,2,0,2,boom; pan\n"
                                        "2026-02-27 11:00,,Niveau 1,Week 2,20,4.6,1,0,1,vis\n"
                                        "2026-03-01 09:00,Sam,Niveau 1,Week 2,30,3.9,1,1,0,\n";

// Daan's 25 trainings: the n-th missed woord01 to woord<n>, so woord01 was missed 25 times and
// woord25 once.
QByteArray manyMissedWords()
{
    QByteArray log = Header;
    for (int n = 1; n <= 25; ++n) {
        QStringList words;
        for (int w = 1; w <= n; ++w) {
            words.append(QStringLiteral("woord%1").arg(w, 2, 10, QLatin1Char('0')));
        }
        log += QStringLiteral("2026-03-%1 09:00,Daan,Niveau 1,Week 1,20,4.6,%2,0,%2,%3\n")
                   .arg(n, 2, 10, QLatin1Char('0'))
                   .arg(n)
                   .arg(words.join(QStringLiteral("; ")))
                   .toUtf8();
    }
    return log;
}

QStringList wordsOf(const QString &prefix, int from, int to)
{
    QStringList words;
    for (int n = from; n <= to; ++n) {
        words.append(prefix + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    }
    return words;
}

QStringList rowsOf(const QTreeWidget *table)
{
    QStringList rows;
    for (int i = 0; i < table->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            cells.append(table->topLevelItem(i)->text(column));
        }
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items.append(box->itemText(i));
    }
    return items;
}

QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items.append(list->item(i)->text());
    }
    return items;
}

// Starts the program with the log and the learner, and brings the results page into view as the
// teacher does: the editing tabs shown, then the results tab.
Program &startOnResults(ProgramFixture &fixture, const QByteArray &log, const QString &learner)
{
    fixture.writeWordFile(WordFile);
    fixture.writeShippedResources();
    if (!log.isEmpty()) {
        fixture.writeFile(QStringLiteral("oefenlog.csv"), log);
    }
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"),
                      "<zorbelin><leerling>" + learner.toUtf8() + "</leerling></zorbelin>");
    Program &program = fixture.start();
    MainWindow *form = program.mainWindow();
    const MainWindowControls ui(form);
    const ResultsPageControls results(form);
    const int tab = ui.PageControl1->indexOf(results.resultsPage);
    [&] { QVERIFY(!ui.PageControl1->isTabVisible(tab)); }();
    control<QToolButton>(form, "editButton")->click();
    [&] { QVERIFY(ui.PageControl1->isTabVisible(tab)); }();
    ui.PageControl1->setCurrentIndex(tab);
    return program;
}

void tickToEnd(Program &program)
{
    for (int i = 0; i < 5000 && program.engine().isRunning(); ++i) {
        program.engine().tick();
    }
    QVERIFY(!program.engine().isRunning());
}

// Ticks until the first word of the training has shown, so that a mark goes to it.
void tickToFirstWord(Program &program)
{
    for (int i = 0; i < 200 && program.engine().markableWord() == 0; ++i) {
        program.engine().tick();
    }
    QCOMPARE(program.engine().markableWord(), 1);
}

} // namespace

class TestResults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oneLearnersTrainingsNewestFirst();
    void practiseTheMostMissedWords_data();
    void practiseTheMostMissedWords();
    void widthAndHidingWithTheEditingTabs();
    void logThatCannotBeShown_data();
    void logThatCannotBeShown();
};

void TestResults::oneLearnersTrainingsNewestFirst()
{
    ProgramFixture fixture;
    Program &program = startOnResults(fixture, TwoLearners, QStringLiteral("Sam"));
    MainWindow *form = program.mainWindow();
    const ResultsPageControls ui(form);
    QVERIFY(ui.resultsPage->isVisibleTo(form));
    QVERIFY(!ui.resultsMessage->isVisibleTo(form));

    // The practice page's learner is chosen, as the newest training spells the name.
    QCOMPARE(itemsOf(ui.resultsLearnerBox), QStringList({"Noor", "sam", "(zonder naam)"}));
    QCOMPARE(ui.resultsLearnerBox->currentText(), QStringLiteral("sam"));
    QCOMPARE(rowsOf(ui.resultsTable), QStringList({"2026-03-03 08:30|Niveau 2|Week 3|5,3|2|0|2|boom, pan",
                                                   "2026-03-02 09:15|Niveau 1|Week 1|4,6|3|1|2|pan, dak",
                                                   "2026-03-01 09:00|Niveau 1|Week 2|3,9|1|1|0|"}));
    QCOMPARE(itemsOf(ui.mostMissedList), QStringList({"pan  2×", "boom  1×", "dak  1×"}));
    QVERIFY(ui.practiseMostMissedButton->isEnabled());

    // Another learner, and the trainings without a name.
    userPicks(ui.resultsLearnerBox, 0);
    QCOMPARE(rowsOf(ui.resultsTable), QStringList{"2026-03-01 10:00|Niveau 1|Week 1|4,6|3|2|1|kam"});
    QCOMPARE(itemsOf(ui.mostMissedList), QStringList{"kam  1×"});
    userPicks(ui.resultsLearnerBox, 2);
    QCOMPARE(rowsOf(ui.resultsTable), QStringList{"2026-02-27 11:00|Niveau 1|Week 2|4,6|1|0|1|vis"});

    // The page keeps the teacher's choice when it comes into view again, and follows the language.
    const MainWindowControls main(form);
    main.PageControl1->setCurrentIndex(0);
    main.PageControl1->setCurrentIndex(main.PageControl1->indexOf(ui.resultsPage));
    QCOMPARE(ui.resultsLearnerBox->currentIndex(), 2);
    const int english = main.cbLanguages->findText(QStringLiteral("English (en)"));
    QVERIFY(english >= 0);
    userPicks(main.cbLanguages, english);
    QCOMPARE(ui.resultsLearnerBox->currentText(), QStringLiteral("(no name)"));
    QCOMPARE(ui.resultsTable->headerItem()->text(3), QStringLiteral("s per word"));
    userPicks(ui.resultsLearnerBox, 1);
    QCOMPARE(ui.resultsTable->topLevelItem(0)->text(3), QStringLiteral("5.3"));
    QCOMPARE(shownText(ui.practiseMostMissedButton->text()), QStringLiteral("Practise these words"));
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestResults::practiseTheMostMissedWords_data()
{
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<QStringList>("trained");
    QTest::addRow("none selected: the most missed, up to the limit")
        << QList<int>() << wordsOf(QStringLiteral("woord"), 1, ResultsPage::MostMissedTrained);
    QTest::addRow("the selected, most missed first")
        << QList<int>({22, 3, 7}) << QStringList({"woord04", "woord08", "woord23"});
}

void TestResults::practiseTheMostMissedWords()
{
    QFETCH(QList<int>, selectedRows);
    QFETCH(QStringList, trained);
    ProgramFixture fixture;
    Program &program = startOnResults(fixture, manyMissedWords(), QStringLiteral("Daan"));
    const ResultsPageControls ui(program.mainWindow());
    QCOMPARE(itemsOf(ui.mostMissedList).mid(0, 3),
             QStringList({"woord01  25×", "woord02  24×", "woord03  23×"}));
    QCOMPARE(ui.mostMissedList->count(), 25);
    for (const int row : selectedRows) {
        ui.mostMissedList->item(row)->setSelected(true);
    }

    ui.practiseMostMissedButton->click();
    TrainingEngine &engine = program.engine();
    QVERIFY(engine.isRunning());
    QVERIFY(!ui.practiseMostMissedButton->isEnabled());
    QStringList words;
    for (int position = 1; position <= engine.wordCount(); ++position) {
        words.append(engine.wordAt(position));
    }
    QCOMPARE(words, trained);

    // Its line in the log names the most-missed list and no level, and the page shows it at once.
    tickToFirstWord(program);
    engine.markMissed();
    tickToEnd(program);
    QVERIFY(ui.practiseMostMissedButton->isEnabled());
    const QList<PracticeRecord> records = PracticeLog::read(program.paths().practiceLog).value();
    QCOMPARE(records.size(), 26);
    QCOMPARE(records.constLast().learner, QStringLiteral("Daan"));
    QCOMPARE(records.constLast().level, QString());
    QCOMPARE(records.constLast().list, QStringLiteral("meest gemist"));
    QCOMPARE(records.constLast().missedWords, trained.mid(0, 1));
    QCOMPARE(records.constLast().kind, PracticeRecord::Kind::MostMissed);
    QCOMPARE(ui.resultsTable->topLevelItemCount(), 26);
    QCOMPARE(ui.resultsTable->topLevelItem(0)->text(2), QStringLiteral("meest gemist"));

    // The missed words of that training, trained from its summary, are of the same list.
    const WordWindowControls summary(program.wordWindow());
    QVERIFY(summary.summaryPanel->isVisible());
    summary.practiseMissedButton->click();
    QCOMPARE(engine.wordCount(), 1);
    tickToFirstWord(program);
    engine.markRead();
    engine.stop();
    const PracticeRecord last = PracticeLog::read(program.paths().practiceLog).value().constLast();
    QCOMPARE(last.list, QStringLiteral("meest gemist"));
    QCOMPARE(last.kind, PracticeRecord::Kind::MissedWords);
    QCOMPARE(last.read, 1);
    // The list of the words missed most often is named in the interface's language.
    const MainWindowControls main(program.mainWindow());
    userPicks(main.cbLanguages, main.cbLanguages->findText(QStringLiteral("Deutsch (de)")));
    for (const int row : {0, 1}) {
        QCOMPARE(ui.resultsTable->topLevelItem(row)->text(2), QStringLiteral("am häufigsten nicht gewusst"));
    }
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestResults::widthAndHidingWithTheEditingTabs()
{
    ProgramFixture fixture;
    Program &program = startOnResults(fixture, TwoLearners, QStringLiteral("Sam"));
    const MainWindowControls ui(program.mainWindow());
    program.mainWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.mainWindow()));
    const int results = ui.PageControl1->indexOf(ResultsPageControls(program.mainWindow()).resultsPage);
    // The level and list boxes narrow, as on the translation page.
    QCOMPARE(ui.lbLevels->width(), 4);
    QCOMPARE(ui.Splitter1->sizes().constFirst(), 4);

    // Hiding the teacher's tabs while the results show: the practice page, with the boxes' room.
    QTest::mouseDClick(ui.Panel1, Qt::LeftButton);
    QCOMPARE(ui.PageControl1->currentIndex(), 0);
    QVERIFY(!ui.PageControl1->isTabVisible(results));
    QVERIFY(!ui.PageControl1->isTabVisible(1));
    QVERIFY(!ui.PageControl1->isTabVisible(2));
    QVERIFY(ui.lbLevels->width() >= 97);
    QVERIFY(ui.Splitter1->sizes().constFirst() >= 184);
    QTest::mouseDClick(ui.Panel1, Qt::LeftButton);
    QVERIFY(ui.PageControl1->isTabVisible(results));
}

void TestResults::logThatCannotBeShown_data()
{
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("expected");
    QTest::addRow("missing: the hint") << QString() << QStringLiteral("Hier komen de resultaten");
    QTest::addRow("a folder: it cannot be read")
        << QStringLiteral("folder") << QStringLiteral("kan niet worden gelezen");
    QTest::addRow("too large") << QStringLiteral("large") << QStringLiteral("kan niet worden gelezen");
}

void TestResults::logThatCannotBeShown()
{
    QFETCH(QString, log);
    QFETCH(QString, expected);
    ProgramFixture fixture;
    const QString path = fixture.paths().practiceLog;
    if (log == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (log == QLatin1String("large")) {
        // A sparse file: its size without its bytes.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TwoLearners);
        QVERIFY(file.resize(PracticeLog::MaxSize + 1));
    }
    Program &program = startOnResults(fixture, QByteArray(), QStringLiteral("Sam"));
    MainWindow *form = program.mainWindow();
    const ResultsPageControls ui(form);

    QVERIFY(ui.resultsMessage->isVisibleTo(form));
    QVERIFY2(ui.resultsMessage->text().contains(expected), qPrintable(ui.resultsMessage->text()));
    if (!log.isEmpty()) {
        QVERIFY2(ui.resultsMessage->text().contains(QDir::toNativeSeparators(path)),
                 qPrintable(ui.resultsMessage->text()));
    }
    QCOMPARE(ui.resultsLearnerBox->count(), 0);
    QCOMPARE(ui.resultsTable->topLevelItemCount(), 0);
    QCOMPARE(ui.mostMissedList->count(), 0);
    QVERIFY(!ui.practiseMostMissedButton->isEnabled());
    QVERIFY(fixture.messages.entries.isEmpty());

    // The program goes on: a training runs, and the page shows the log again when it comes into view.
    const MainWindowControls main(form);
    main.PageControl1->setCurrentIndex(0);
    main.btStartStop->click();
    QVERIFY(program.engine().isRunning());
    main.btStartStop->click();
    main.PageControl1->setCurrentIndex(main.PageControl1->indexOf(ui.resultsPage));
    QVERIFY(ui.resultsMessage->text().contains(expected));
}

QTEST_MAIN(TestResults)
#include "tst_results.moc"
