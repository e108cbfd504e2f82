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
#include "ui/overviewsheet.h"
#include "ui/program.h"
#include "ui/resultspage.h"
#include "ui/wordwindow.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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

// The words missed as "word marks tried/read/missed".
QStringList wordsIn(const QTreeWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        items.append(QStringLiteral("%1 %2 %3/%4/%5")
                         .arg(item->text(0), item->text(1), item->text(2), item->text(3), item->text(4)));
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
    void progressOverWeeksOnPaper();
    void onlyTrainingsWithoutAName();
    void paperMenuAsTheTeacherUsesIt();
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
    // Each training with its kind and its score; an old log's lines are trainings of a list.
    QCOMPARE(rowsOf(ui.resultsTable),
             QStringList({"2026-03-03 08:30|lijst|Niveau 2|Week 3|5,3|2|0 van 2 goed gelezen (0 %)|boom, pan",
                          "2026-03-02 09:15|lijst|Niveau 1|Week 1|4,6|3|1 van 3 goed gelezen (33 %)|pan, dak",
                          "2026-03-01 09:00|lijst|Niveau 1|Week 2|3,9|1|1 van 1 goed gelezen (100 %)|"}));
    // Equal misses: as first met.
    QCOMPARE(wordsIn(ui.mostMissedList), QStringList({"pan ✗✗ 2/0/2", "dak ✗ 1/0/1", "boom ✗ 1/0/1"}));
    QVERIFY(ui.practiseMostMissedButton->isEnabled());

    // Another learner, and the trainings without a name.
    userPicks(ui.resultsLearnerBox, 0);
    QCOMPARE(rowsOf(ui.resultsTable),
             QStringList{"2026-03-01 10:00|lijst|Niveau 1|Week 1|4,6|3|2 van 3 goed gelezen (67 %)|kam"});
    QCOMPARE(wordsIn(ui.mostMissedList), QStringList{"kam ✗ 1/0/1"});
    userPicks(ui.resultsLearnerBox, 2);
    QCOMPARE(rowsOf(ui.resultsTable),
             QStringList{"2026-02-27 11:00|lijst|Niveau 1|Week 2|4,6|1|0 van 1 goed gelezen (0 %)|vis"});

    // The page keeps the teacher's choice when it comes into view again, and follows the language.
    const MainWindowControls main(form);
    main.PageControl1->setCurrentIndex(0);
    main.PageControl1->setCurrentIndex(main.PageControl1->indexOf(ui.resultsPage));
    QCOMPARE(ui.resultsLearnerBox->currentIndex(), 2);
    const int english = main.cbLanguages->findText(QStringLiteral("English (en)"));
    QVERIFY(english >= 0);
    userPicks(main.cbLanguages, english);
    QCOMPARE(ui.resultsLearnerBox->currentText(), QStringLiteral("(no name)"));
    QCOMPARE(ui.resultsTable->headerItem()->text(4), QStringLiteral("s per word"));
    userPicks(ui.resultsLearnerBox, 1);
    QCOMPARE(ui.resultsTable->topLevelItem(0)->text(4), QStringLiteral("5.3"));
    QCOMPARE(ui.resultsTable->topLevelItem(0)->text(6), QStringLiteral("0 of 2 read correctly (0%)"));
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
    // Ranked by the misses of the last five tries, then by all misses.
    QCOMPARE(wordsIn(ui.mostMissedList).mid(0, 3),
             QStringList({"woord01 ✗✗✗✗✗ 25/0/25", "woord02 ✗✗✗✗✗ 24/0/24", "woord03 ✗✗✗✗✗ 23/0/23"}));
    QCOMPARE(ui.mostMissedList->topLevelItemCount(), 25);
    for (const int row : selectedRows) {
        ui.mostMissedList->topLevelItem(row)->setSelected(true);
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
    QCOMPARE(ui.resultsTable->topLevelItem(0)->text(3), QStringLiteral("meest gemist"));
    QCOMPARE(ui.resultsTable->topLevelItem(0)->text(1), QStringLiteral("meest gemist"));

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
        QCOMPARE(ui.resultsTable->topLevelItem(row)->text(3), QStringLiteral("am häufigsten nicht gewusst"));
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

// Sam's trainings over four weeks: vuur missed once and then read well, so learned; kam missed
// every time; boom twice.
const QByteArray Weeks =
    "datum,leerling,niveau,lijst,snelheid,seconden per woord,getoond,goed,gemist,gemiste woorden,soort "
    "training,goed gelezen woorden\n"
    "2026-11-02 09:00,Sam,Niveau 1,Week 1,10,5.0,4,2,2,vuur; kam,lijst,pan; vis\n"
    "2026-11-02 13:00,Sam,Niveau 1,Week 1,10,4.0,2,1,1,kam,gemiste woorden,vuur\n"
    "2026-11-09 09:00,Sam,Niveau 1,Week 1,20,,4,3,1,kam,lijst,vuur; pan; vis\n"
    "2026-11-09 09:30,Noor,Niveau 1,Week 1,20,4.6,4,0,4,vuur; kam; pan; vis,lijst,\n"
    "2026-11-16 09:00,Sam,Niveau 1,Week 2,20,3.0,5,3,2,boom; kam,lijst,roos; vuur; kam\n"
    "2026-11-23 09:00,Sam,,meest gemist,20,3.0,2,0,2,boom; kam,meest gemist,\n";

void TestResults::progressOverWeeksOnPaper()
{
    {
        ProgramFixture fixture;
        fixture.writeWordFile(WordFile);
        fixture.writeFile(QStringLiteral("oefenlog.csv"), Weeks);
        Program &started = fixture.start();
        // The start makes no chart: Qt Charts waits for the results page.
        QVERIFY(!started.mainWindow()->findChild<QWidget *>(QStringLiteral("progressChart")));
    }

    ProgramFixture shown;
    Program &program = startOnResults(shown, Weeks, QStringLiteral("Sam"));
    MainWindow *form = program.mainWindow();
    const ResultsPageControls ui(form);
    QVERIFY(form->findChild<QWidget *>(QStringLiteral("progressChart")));
    auto *fromEdit = control<QDateEdit>(form, "periodFromEdit");
    auto *toEdit = control<QDateEdit>(form, "periodToEdit");
    auto *listBox = control<QComboBox>(form, "resultsListBox");
    // The period of the learner's trainings; every list.
    QCOMPARE(fromEdit->date(), QDate(2026, 11, 2));
    QCOMPARE(toEdit->date(), QDate(2026, 11, 23));
    QCOMPARE(itemsOf(listBox), QStringList({"alle lijsten", "meest gemist", "Week 1", "Week 2"}));
    QCOMPARE(ui.resultsTable->topLevelItemCount(), 5);
    QCOMPARE(ui.resultsTable->topLevelItem(2)->text(4), QStringLiteral("leerkracht"));
    QCOMPARE(ui.resultsTable->topLevelItem(3)->text(1), QStringLiteral("gemiste woorden"));
    // vuur, read well the last times, stands below the words still missed, and the button leaves
    // it out.
    QCOMPARE(wordsIn(ui.mostMissedList),
             QStringList({"kam ✗✗✗✗✗ 5/0/5", "boom ✗✗ 2/0/2", "vuur ✗✓✓✓ 4/3/1"}));
    ResultsPage *page = form->findChild<ResultsPage *>();
    QCOMPARE(page->wordsToPractise(), QStringList({"kam", "boom"}));
    QVERIFY(control<QLabel>(form, "mostMissedHint")->text().contains(QStringLiteral("laatste 5 keer")));
    // The button trains them: vuur, learned, is left out.
    ui.practiseMostMissedButton->click();
    QVERIFY(program.engine().isRunning());
    QCOMPARE(program.engine().wordCount(), 2);
    QCOMPARE(program.engine().wordAt(1), QStringLiteral("kam"));
    QCOMPARE(program.engine().wordAt(2), QStringLiteral("boom"));
    program.engine().stop();

    // One list, and a period: the table, the words and the overview follow.
    userPicks(listBox, listBox->findText(QStringLiteral("Week 1")));
    QCOMPARE(ui.resultsTable->topLevelItemCount(), 3);
    toEdit->setDate(QDate(2026, 11, 8));
    QCOMPARE(ui.resultsTable->topLevelItemCount(), 2);
    QCOMPARE(wordsIn(ui.mostMissedList), QStringList({"kam ✗✗ 2/0/2", "vuur ✗✓ 2/1/1"}));

    // On paper: a PDF with the learner, the period, the scores and the words still missed.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("overzicht/Sam.pdf"));
    QVERIFY(page->savePdf(pdf).isEmpty());
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(5) == "%PDF-");
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(20000) || pdftotext.exitCode() != 0) {
        QSKIP("pdftotext (poppler-utils) does not run here");
    }
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const QString &expected :
         {QStringLiteral("Overzicht van Sam"),
          QStringLiteral("2 november 2026 tot en met 8 november 2026 · Week 1"),
          QStringLiteral("2 van 4 goed gelezen (50 %)"), QStringLiteral("1 van 2 goed gelezen (50 %)"),
          QStringLiteral("Woorden die nog gemist worden"), QStringLiteral("kam")}) {
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
    }
    // vuur was read well at its last try but once only: still missed.
    QVERIFY2(text.contains(QStringLiteral("vuur")), qPrintable(text));

    // Printed, here by a printer that writes a PDF file: the same sheet.
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(OverviewSheet::pageLayout());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        page->overview().print(&printer, program.texts().current(), QLocale(QStringLiteral("nl")));
    }
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), printed, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(20000));
    QCOMPARE(
        QString::fromUtf8(pdftotext.readAllStandardOutput()).count(QStringLiteral("goed gelezen (50 %)")), 2);

    // For a spreadsheet: the learner's lines of the list and period, oldest first.
    const QString csv = dir.filePath(QStringLiteral("Sam.csv"));
    QVERIFY(page->exportCsv(csv).isEmpty());
    QFile exported(csv);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = exported.readAll().split('\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(1).startsWith("2026-11-02 09:00,Sam,"));
    QVERIFY(lines.at(2).startsWith("2026-11-02 13:00,Sam,"));

    // A file that cannot be written is named.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("taken.pdf"))));
    const Outcome failed = page->savePdf(dir.filePath(QStringLiteral("taken.pdf")));
    QVERIFY(failed.failed());
    QVERIFY(failed.message().toString(program.texts().current()).contains(QStringLiteral("taken.pdf")));

    // In German the page and the paper speak German.
    const MainWindowControls main(form);
    userPicks(main.cbLanguages, main.cbLanguages->findText(QStringLiteral("Deutsch (de)")));
    QCOMPARE(ui.resultsTable->topLevelItem(0)->text(6), QStringLiteral("1 von 2 richtig gelesen (50 %)"));
    QVERIFY(page->savePdf(pdf).isEmpty());
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(20000));
    QVERIFY(
        QString::fromUtf8(pdftotext.readAllStandardOutput()).contains(QStringLiteral("Übersicht für Sam")));
    QVERIFY(shown.messages.entries.isEmpty());
}

void TestResults::onlyTrainingsWithoutAName()
{
    // The first learner shown has no name: the period is still that of its trainings.
    ProgramFixture fixture;
    Program &program = startOnResults(fixture,
                                      Header + "2026-02-27 11:00,,Niveau 1,Week 2,20,4.6,1,0,1,vis\n"
                                               "2026-03-02 11:00,,Niveau 1,Week 2,20,4.6,1,1,0,\n",
                                      QString());
    MainWindow *form = program.mainWindow();
    const ResultsPageControls ui(form);
    QCOMPARE(ui.resultsLearnerBox->currentText(), QStringLiteral("(zonder naam)"));
    QCOMPARE(control<QDateEdit>(form, "periodFromEdit")->date(), QDate(2026, 2, 27));
    QCOMPARE(control<QDateEdit>(form, "periodToEdit")->date(), QDate(2026, 3, 2));
    QCOMPARE(ui.resultsTable->topLevelItemCount(), 2);
}

void TestResults::paperMenuAsTheTeacherUsesIt()
{
    ProgramFixture fixture;
    Program &program = startOnResults(fixture, Weeks, QStringLiteral("Sam"));
    MainWindow *form = program.mainWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Sam.pdf"));

    // Answers the dialog that opens: a file dialog with the path typed as a user types it, a print
    // dialog cancelled. Whatever else comes up is closed, so that a failure never hangs the test.
    QStringList seen;
    const auto answer = [&] {
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&seen, poll, pdf] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal) {
                return;
            }
            if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                seen.append(QStringLiteral("file dialog"));
                auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                files->setDirectory(QFileInfo(pdf).absolutePath());
                name->setText(QFileInfo(pdf).fileName());
                static_cast<QDialog *>(files)->accept();
            } else if (auto *printing = qobject_cast<QPrintDialog *>(modal)) {
                seen.append(QStringLiteral("print dialog"));
                printing->reject();
            } else {
                seen.append(modal->metaObject()->className());
                modal->close();
            }
            poll->stop();
            poll->deleteLater();
        });
        poll->start(20);
    };

    answer();
    form->findChild<QAction *>(QStringLiteral("savePdfAction"))->trigger();
    QCOMPARE(seen, QStringList{"file dialog"});
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(5) == "%PDF-");
    QCOMPARE(fixture.messages.entries.size(), 1);
    QVERIFY2(fixture.messages.entries.constFirst().second.contains(QDir::toNativeSeparators(pdf)),
             qPrintable(fixture.messages.entries.constFirst().second));

    // Printing goes through the print dialog of the results page's module.
    answer();
    form->findChild<QAction *>(QStringLiteral("printAction"))->trigger();
    QCOMPARE(seen, QStringList({"file dialog", "print dialog"}));
    QCOMPARE(fixture.messages.entries.size(), 1);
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
    QCOMPARE(ui.mostMissedList->topLevelItemCount(), 0);
    QVERIFY(!control<QToolButton>(form, "paperButton")->isEnabled());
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
