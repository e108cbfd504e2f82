// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's frame and start-up: captions, built-in texts, the tab toggle, info and the
// small shared operations.

#include "controls.h"
#include "core/pacetimer.h"
#include "core/texts.h"
#include "core/trainingengine.h"
#include "core/xmlfile.h"
#include "testsupport.h"
#include "ui/listbox.h"
#include "ui/mainwindow.h"
#include "ui/program.h"
#include "ui/titlepanel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

// Tests that need the window build their own ProgramFixture and write its word file before the
// program starts. Most then call fixture.start(); those that look at the window before the word
// file is read construct Program from fixture.paths() and show it themselves. The remaining tests
// call the text table or the XML helper directly, without a window.
class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void builtInTexts();
    void aboutTextHasTwelveLines();
    void infoBoxClosesWithEscape();
    void lineBreaksOnlyInTheAboutText();
    void textFieldsByName();
    void tabToggle_data();
    void tabToggle();
    void stopTrainingWhenIdle();
    void startUpRunsOnceAfterShowing();
    void showsInTheStoredLanguageBeforeTheWordFile();
    void teachersPagesMadeWhenFirstShown();
    void smallWordFileFillsTheFirstFrame_data();
    void smallWordFileFillsTheFirstFrame();
    void getAttribute_data();
    void getAttribute();
};

void TestStartup::builtInTexts()
{
    ProgramFixture fixture;
    // A root element without levels is enough for a start. No resource file is written either, so
    // the captions checked below are the ones built into the program.
    fixture.writeWordFile("<w/>");
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    QCOMPARE(form.windowTitle(), QStringLiteral("Zorbelin - versie 1.3"));
    QCOMPARE(ui.btInfo->text(), QStringLiteral("Info"));
    QCOMPARE(ui.Panel1->text(), QStringLiteral("woorden oefenen"));
    QCOMPARE(ui.PageControl1->tabText(0), QStringLiteral("Oefenen"));
    QCOMPARE(ui.PageControl1->tabText(1), QStringLiteral("Lijsten bewerken"));
    QCOMPARE(ui.PageControl1->tabText(2), QStringLiteral("Applicatie teksten"));
    QCOMPARE(ui.btStartStop->text(), QStringLiteral("Start"));
    QCOMPARE(ui.Button2->text(), ui.Button3->text());
    // Gathering the items first lets one comparison check their number, wording and order
    // together.
    QStringList motions;
    for (int i = 0; i < ui.cbTonen->count(); ++i) {
        motions.append(ui.cbTonen->itemText(i));
    }
    QCOMPARE(motions, QStringList({"Vast", "Onder naar boven", "Boven naar onder", "Rechts naar links",
                                   "Links naar rechts"}));
    QCOMPARE(ui.cbTonen->currentIndex(), 0);
    // isVisibleTo() tells whether the box would show along with the window, so the answer does not
    // depend on the window being on screen.
    QVERIFY(!ui.cbLanguages->isVisibleTo(&form));

    // Every field holds its default.
    Texts defaults;
    // The expected texts go through the same two steps as the program's own. Without
    // applyLineBreaks() a default with '#' in its about text would differ from the loaded one.
    TextTable::setDefaults(defaults);
    TextTable::applyLineBreaks(defaults);
    for (const TextTable::Field &field : TextTable::fields()) {
        QCOMPARE(program.texts().current().text(field.id), defaults.text(field.id));
    }
    QCOMPARE(program.texts().current().text(Text::Message1), QStringLiteral("Geen niveau geselecteerd"));
}

void TestStartup::aboutTextHasTwelveLines()
{
    ProgramFixture fixture;
    fixture.writeWordFile("<w/>");
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    ui.btInfo->click();
    // The fixture's recorder keeps the message, so the text can be read without a box on screen.
    const QStringList shown = fixture.messages.texts(Messages::Kind::Information);
    QCOMPARE(shown.size(), 1);
    // The about text, then after an empty line where the word lists are.
    const qsizetype end = shown.constFirst().indexOf(QStringLiteral("\n\n"));
    // Rejects both -1, when there is no separator, and 0, when the about text is empty.
    QVERIFY(end > 0);
    const QString about = shown.constFirst().left(end);
    const QStringList lines = about.split(TextTable::LineBreak);
    // Blank lines count: the twelve include those at index 4 and 9.
    QCOMPARE(lines.size(), 12);
    QVERIFY(lines.at(4).isEmpty());
    QVERIFY(lines.at(9).isEmpty());
    QCOMPARE(lines.at(0), QStringLiteral("Dit zorbelin programma wordt u aangeboden door "));
    QCOMPARE(lines.at(6), QStringLiteral("toe te voegen. Dit werkt niet als je het programma "));
    QCOMPARE(lines.at(11), QStringLiteral("Stuur gerust een e-mail!"));
    QVERIFY(!about.contains(QLatin1Char('\n')));
    // The offset of 2 skips the two newline characters found above. The folder is expected with
    // the separators of the platform the test runs on.
    QCOMPARE(shown.constFirst().mid(end + 2), QStringLiteral("De woordenlijsten staan in de map:\n") +
                                                  QDir::toNativeSeparators(fixture.dir()));
}

void TestStartup::infoBoxClosesWithEscape()
{
    ProgramFixture fixture;
    fixture.writeWordFile("<w/>");
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The box itself, not the recorder: Esc closes it as OK does, without opening the folder.
    Messages::setRecorder({});
    bool closed = false;
    QTimer poll;
    // The click at the end blocks while the modal box is open, so the box has to be closed from a
    // timer that runs in the box's own event loop. The captured locals outlive the callback, since
    // the click returns before they go out of scope.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // An early tick may come before the box is up; the timer then simply tries again 20 ms
        // later.
        if (!box || !box->isVisible()) {
            return;
        }
        QTest::keyClick(box, Qt::Key_Escape);
        // Read straight after the key press, before the fallback, so that a box closed by reject()
        // still counts as a failure.
        closed = !box->isVisible();
        if (!closed) {
            box->reject(); // never leave the test hanging
        }
        poll.stop();
    });
    // Has to start before the click, which does not return until the box is gone. If no box
    // appears at all, closed stays false and the test fails.
    poll.start(20);
    MainWindowControls(&form).btInfo->click();
    QVERIFY(closed);
}

void TestStartup::lineBreaksOnlyInTheAboutText()
{
    Texts texts;
    // Defaults come first, as setting them afterwards would overwrite the two texts under test.
    TextTable::setDefaults(texts);
    texts.setText(Text::Title, QStringLiteral("woorden # oefenen"));
    texts.setText(Text::Message3, QStringLiteral("een#twee##drie"));
    // Each '#' in Message3 becomes one '\r', so "##" turns into two and keeps its blank line. The
    // '#' in the title stays an ordinary character.
    TextTable::applyLineBreaks(texts);
    QCOMPARE(texts.text(Text::Title), QStringLiteral("woorden # oefenen"));
    QCOMPARE(texts.text(Text::Message3), QStringLiteral("een\rtwee\r\rdrie"));
}

void TestStartup::textFieldsByName()
{
    QSet<QString> names;
    for (const TextTable::Field &field : TextTable::fields()) {
        names.insert(QString::fromUtf16(field.name));
    }
    QCOMPARE(names.size(), TextTable::FieldCount); // no name twice

    Texts texts;
    TextTable::setDefaults(texts);
    QVERIFY(TextTable::assign(texts, QStringLiteral("sStart2"), QStringLiteral("Halt")));
    QCOMPARE(texts.text(Text::Start2), QStringLiteral("Halt"));
    // Names are matched with their case, so "sstart2" is not "sStart2". A name that is not in the
    // table returns false, and the last check shows that the refused calls left the stored text
    // alone.
    QVERIFY(!TextTable::assign(texts, QStringLiteral("sstart2"), QStringLiteral("x")));
    QVERIFY(!TextTable::assign(texts, QStringLiteral("Version"), QStringLiteral("x")));
    QCOMPARE(texts.text(Text::Start2), QStringLiteral("Halt"));
}

void TestStartup::tabToggle_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addRow("double-click on the title panel") << "double-click";
    QTest::addRow("Ctrl+E") << "key";
    QTest::addRow("the button beside the tabs") << "button";
}

void TestStartup::tabToggle()
{
    QFETCH(QString, gesture);
    ProgramFixture fixture;
    fixture.writeWordFile("<w/>");
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    form.show();
    form.activateWindow();
    // A shortcut reaches only the active window, so the Ctrl+E row would do nothing if the test
    // went on earlier.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *button = control<QToolButton>(&form, "editButton");
    // All rows run the same checks and differ only in this step. Any gesture other than "key" or
    // "button" falls through to the double-click.
    const auto toggle = [&] {
        if (gesture == QLatin1String("key")) {
            QTest::keyClick(&form, Qt::Key_E, Qt::ControlModifier);
        } else if (gesture == QLatin1String("button")) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QTest::mouseDClick(ui.Panel1, Qt::LeftButton);
        }
    };
    QTabWidget *pages = ui.PageControl1;
    QVERIFY(!pages->isTabVisible(1));
    QVERIFY(!pages->isTabVisible(2));

    // A word on it, not only a pencil.
    QCOMPARE(button->text(), QStringLiteral("✎ Bewerken"));
    QVERIFY(!button->isChecked());
    toggle();
    QVERIFY(pages->isTabVisible(1));
    QVERIFY(pages->isTabVisible(2));
    // The button shows whether the editing tabs are there, however they came.
    QVERIFY(button->isChecked());
    // While they show, the pencil alone leaves the tabs their room.
    QCOMPARE(button->text(), QStringLiteral("✎"));

    // Hiding the page in view brings another page forward.
    pages->setCurrentIndex(2);
    toggle();
    QVERIFY(!pages->isTabVisible(1));
    QVERIFY(!pages->isTabVisible(2));
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(!button->isChecked());
    QCOMPARE(button->text(), QStringLiteral("✎ Bewerken"));

    // A restart hides both again.
    toggle();
    QVERIFY(pages->isTabVisible(1));
    // The first window still has its editing tabs open when the second program starts, so hidden
    // tabs there show that the state is not carried over.
    ProgramFixture second;
    second.writeWordFile("<w/>");
    MainWindow &again = *second.start().mainWindow();
    const MainWindowControls againUi(&again);
    QVERIFY(!againUi.PageControl1->isTabVisible(1));
}

void TestStartup::stopTrainingWhenIdle()
{
    ProgramFixture fixture;
    fixture.writeWordFile("<w/>");
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    // Stopping while nothing runs must change nothing: the caption stays "Start" and the timer
    // stays off.
    program.engine().stop();
    QCOMPARE(ui.btStartStop->text(), QStringLiteral("Start"));
    QVERIFY(!program.engine().timer().isActive());

    // The engine is idle here, so this call starts it; the stop() that follows then has a running
    // training to end.
    program.engine().startOrStop();
    QCOMPARE(ui.btStartStop->text(), QStringLiteral("Stop"));
    program.engine().stop();
    QCOMPARE(ui.btStartStop->text(), QStringLiteral("Start"));
    QVERIFY(!program.engine().timer().isActive());
}

void TestStartup::startUpRunsOnceAfterShowing()
{
    ProgramFixture fixture;
    fixture.writeWordFile("<w><niveau naam='A'><lijst naam='L'><woord>x</woord></lijst></niveau></w>");
    // Built without fixture.start(), so that the window can be examined before the word file has
    // been read.
    Program program(fixture.paths());
    MainWindow *form = program.mainWindow();
    // The start-up timer is looked up by its object name, so renaming it in the window breaks this
    // test.
    const auto *startUpTimer = form->findChild<QTimer *>(QStringLiteral("OneShot"));
    QVERIFY(startUpTimer);
    const MainWindowControls ui(form);
    QCOMPARE(ui.lbLevels->count(), 4); // the design items until the file is read
    form->show();
    // Showing the window only sets the reading in motion. QTRY_COMPARE keeps handling events until
    // the single level of the file has replaced the four design items, or fails after its timeout.
    QTRY_COMPARE(ui.lbLevels->count(), 1);
    QCOMPARE(ui.Label8->text(), QStringLiteral("Aantal: 1"));
    QVERIFY(!startUpTimer->isActive());
    // Showing the window a second time must not start the timer again, or the word file would be
    // read twice.
    form->hide();
    form->show();
    QVERIFY(!startUpTimer->isActive());
}

void TestStartup::showsInTheStoredLanguageBeforeTheWordFile()
{
    ProgramFixture fixture;
    fixture.writeWordFile("<w><niveau naam='A'><lijst naam='L'><woord>x</woord></lijst></niveau></w>");
    fixture.writeShippedResources();
    // The stored language has to be on disk before readSettingsAndTexts() runs, and the shipped
    // resources supply the English texts it selects.
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"), "<zorbelin><taal>en</taal></zorbelin>\n");
    Program program(fixture.paths());
    MainWindow *form = program.mainWindow();
    const auto *pages = form->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    const auto *levels = form->findChild<QAbstractItemView *>(QStringLiteral("lbLevels"));
    QVERIFY(pages && levels);
    // Called by hand so the state between the two reading steps can be seen: captions already in
    // English, list still at its four design rows.
    program.readSettingsAndTexts();
    // The window first shows in the language the settings keep, the word data file not yet read.
    QCOMPARE(pages->tabText(0), QStringLiteral("Practise"));
    QVERIFY(form->windowTitle().startsWith(QStringLiteral("Zorbelin - version")));
    QCOMPARE(levels->model()->rowCount(), 4);
    form->show();
    QTRY_COMPARE(levels->model()->rowCount(), 1);
    QCOMPARE(levels->model()->index(0, 0).data().toString(), QStringLiteral("A"));
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestStartup::teachersPagesMadeWhenFirstShown()
{
    ProgramFixture fixture;
    fixture.writeWordFile("<w><niveau naam='A'><lijst naam='L'><woord>x</woord></lijst></niveau></w>");
    fixture.writeShippedResources();
    Program &program = fixture.start();
    MainWindow *form = program.mainWindow();
    // isVisible() is true only when all parents are shown as well, so the visibility checks below
    // need the window itself to be shown.
    form->show();
    auto *pages = form->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QVERIFY(pages);
    // Gives null as long as no widget of that name exists, which tells a page not yet made from
    // one that is merely hidden.
    const auto made = [form](const char *name) { return form->findChild<QWidget *>(QLatin1String(name)); };
    QVERIFY(!made("listEditor"));
    QVERIFY(!made("LV"));
    QVERIFY(!made("resultsTable"));
    QVERIFY(!made("finderPage"));

    // Each comes when its tab is first in view, working as ever: the translation page with the
    // resource file's rows, the results page with the practice log, the word finder beside the
    // list editor.
    QTest::keyClick(form, Qt::Key_E, Qt::ControlModifier);
    // Setting the current tab is what creates a page, so each widget is looked up after its tab
    // has been selected; a lookup before that would give null.
    pages->setCurrentIndex(2);
    auto *rows = form->findChild<QTreeWidget *>(QStringLiteral("LV"));
    QVERIFY(rows && rows->isVisible());
    QVERIFY(rows->topLevelItemCount() > 0);
    QCOMPARE(rows->headerItem()->text(1), QStringLiteral("nl"));
    pages->setCurrentIndex(3);
    auto *message = form->findChild<QLabel *>(QStringLiteral("resultsMessage"));
    QVERIFY(message && message->isVisible());
    QVERIFY(!message->text().isEmpty());
    pages->setCurrentIndex(1);
    // The editor made after the start shows the list in force, as one made at the start would.
    auto *words = form->findChild<QPlainTextEdit *>(QStringLiteral("mWords"));
    QVERIFY(words && words->isVisible());
    // The only list in the word file holds the one word "x", so that is the whole text of the
    // editor.
    QCOMPARE(words->toPlainText(), QStringLiteral("x"));
    auto *finderButton = form->findChild<QToolButton *>(QStringLiteral("finderButton"));
    QVERIFY(finderButton && finderButton->isEnabled());
    finderButton->click();
    QWidget *finder = made("finderPage");
    QVERIFY(finder && finder->isVisible());
    // The second click hides the page and does not destroy it, which is why the pointer taken
    // before can still be used.
    finderButton->click();
    QVERIFY(finder->isHidden());
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestStartup::smallWordFileFillsTheFirstFrame_data()
{
    // Not a number of bytes but a case: 0 leaves the file short, 1 fills it up to exactly the
    // limit and 2 goes one byte past it. The limit itself still counts as small.
    QTest::addColumn<int>("padding");
    QTest::addColumn<bool>("filledAtOnce");
    // The sample file and a teacher's file of some hundred lists read in moments: the levels come
    // with the window's first frame. A larger file is read once that frame is on screen.
    QTest::newRow("small") << 0 << true;
    QTest::newRow("at the limit") << 1 << true;
    QTest::newRow("larger") << 2 << false;
}

void TestStartup::smallWordFileFillsTheFirstFrame()
{
    QFETCH(int, padding);
    QFETCH(bool, filledAtOnce);
    const QByteArray start = "<w><niveau naam='A'><lijst naam='L'><woord>x</woord></lijst></niveau>";
    const QByteArray end = "</w>";
    QByteArray xml = start;
    if (padding > 0) {
        // A comment brings the file to the limit, or one byte past it.
        const qsizetype size = Program::QuickWordFileBytes + (padding - 1);
        // The 7 is the length of the comment marks, 4 for the opening and 3 for the closing. With
        // 69 bytes of start and 4 of end, the filler is size - 80, which brings the total to
        // exactly size. The limit must therefore be above 80 bytes.
        xml += "<!--" + QByteArray(size - xml.size() - end.size() - 7, 'w') + "-->";
    }
    xml += end;
    // Guards the sum above: the file may be one byte over the limit in the third row and in no
    // other.
    QCOMPARE(xml.size() == Program::QuickWordFileBytes + 1, padding == 2);
    ProgramFixture fixture;
    fixture.writeWordFile(xml);
    Program program(fixture.paths());
    const auto *levels = program.mainWindow()->findChild<QAbstractItemView *>(QStringLiteral("lbLevels"));
    QVERIFY(levels);
    // The choice between reading at once and reading later is made in this call, so the row count
    // has to be checked before any event is handled.
    program.showMainWindow();
    // No event has been handled yet: nothing has been painted.
    QCOMPARE(levels->model()->rowCount(), filledAtOnce ? 1 : 4);
    // Holds immediately for the two quick rows. For the larger file it handles events until the
    // postponed reading is done, so all rows end with the same list.
    QTRY_COMPARE(levels->model()->rowCount(), 1);
    QCOMPARE(levels->model()->index(0, 0).data().toString(), QStringLiteral("A"));
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestStartup::getAttribute_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("value");
    QTest::addRow("present") << "<a naam='x'/>"
                             << "x";
    QTest::addRow("missing") << "<a/>"
                             << "";
    QTest::addRow("empty") << "<a naam=''/>"
                           << "";
    // An empty string is not parsed at all, so documentElement() of the untouched document is a
    // null element. Missing, empty and null all have to give an empty string.
    QTest::addRow("null node") << ""
                               << "";
}

void TestStartup::getAttribute()
{
    QFETCH(QString, xml);
    QDomDocument doc;
    if (!xml.isEmpty()) {
        QVERIFY(doc.setContent(xml));
    }
    // The leading :: is needed, because inside the class the plain name means this test slot and
    // not the function under test. QTEST compares the result with the "value" column of the
    // current row.
    QTEST(::getAttribute(doc.documentElement(), QStringLiteral("naam")), "value");
}

// Creates a QApplication, which the windows in these tests need. The moc include follows because
// the test class is declared in this .cpp file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
