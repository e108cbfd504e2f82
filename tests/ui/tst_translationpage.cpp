// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The translation page: its columns and rows, choosing a language and a row, editing a cell, the
// widths of the level and list boxes, and saving into the resource file.

#include "controls.h"
#include "core/displaysettings.h"
#include "testsupport.h"
#include "ui/listbox.h"
#include "ui/mainwindow.h"
#include "ui/program.h"
#include "ui/titlepanel.h"

#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// One level with one list and one word, the least content that fills both boxes. The entries are
// short, so the width test compares the boxes with small size hints.
const QByteArray WordFile("<woorden><niveau naam='Niveau 1'><lijst naam='een' soort='w'>"
                          "<woord>aap</woord></lijst></niveau></woorden>");

// The same file that program.texts().path() points to: noResourceFileNoSave() removes it through
// that path after the fixture wrote it under this name.
const QString ResourceName = QStringLiteral("zorbelin Resources.xml");

// The argument goes in as raw XML, so it must be well formed. The entries are uneven on purpose:
// sRed exists only in en and gets no row, while sStart1 exists only in nl and gives a row with an
// empty English cell. The rows follow the order of the nl entries: sInfo, sTitle, sStart1.
QByteArray resourceFile(const QByteArray &languages)
{
    return "<resources><languages>" + languages +
           "</languages>"
           "<data name='sInfo' id='nl'><value>Info</value></data>"
           "<data name='sTitle' id='nl'><value>woorden oefenen</value></data>"
           "<data name='sInfo' id='en'><value>About</value></data>"
           "<data name='sRed' id='en'><value>Red</value></data>"
           "<data name='sStart1' id='nl'><value>Start</value></data>"
           "<data name='sTitle' id='en'><value>practise words</value></data>"
           "</resources>";
}

// The order matters: nl is row 0 in lbLanguages and column 1 in LV, en is row 1 and column 2. The
// tests use these positions as plain numbers.
const QByteArray NlEn("<language id='nl'>Nederlands</language><language id='en'>English</language>");

// Column 0, the name column, is included, so two languages give three captions.
QStringList headerOf(const QTreeWidget *lv)
{
    QStringList captions;
    for (int c = 0; c < lv->columnCount(); ++c) {
        captions.append(lv->headerItem()->text(c));
    }
    return captions;
}

// Joins the cells of a row with a bar, so a whole table compares as one list. An empty last cell
// still leaves its bar: sStart1 without English reads "sStart1|Start|". No cell text in these
// tests holds a bar itself.
QStringList rowsOf(const QTreeWidget *lv)
{
    QStringList rows;
    for (int r = 0; r < lv->topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < lv->columnCount(); ++c) {
            cells.append(lv->topLevelItem(r)->text(c));
        }
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

// A program with the resource file, English chosen on the title panel, shown, and the translation
// page opened as the user opens it.
class TranslationFixture : public ProgramFixture
{
public:
    // Both files must be in place before start(), and the window must be shown before it gets
    // mouse events. The language is set and read before the page opens, because opening picks the
    // language in use as the one to edit.
    explicit TranslationFixture(const QByteArray &languages = NlEn)
    {
        writeWordFile(WordFile);
        writeFile(ResourceName, resourceFile(languages));
        Program &program = start();
        MainWindow &form = *program.mainWindow();
        const MainWindowControls ui(&form);
        // Set on the settings and read directly, without a signal from cbLanguages. A test that
        // needs the combo box itself on English sets it, as saving() does.
        program.settings().setLanguage(QStringLiteral("en"));
        program.texts().read(program.settings().language());
        form.show();
        // The double click on the title panel brings up the tabs; a second one hides them again,
        // which listWidthsFollowThePage() uses.
        QTest::mouseDClick(ui.Panel1, Qt::LeftButton);
        ui.PageControl1->setCurrentIndex(2);
    }

    // k is the row in lbLanguages, one less than the language's column in LV: 1 chooses en, which
    // is column 2. The row is set before userSelected is emitted, so whoever handles the signal
    // finds the new choice.
    void chooseLanguage(int k)
    {
        const MainWindowControls ui(program().mainWindow());
        ui.lbLanguages->selectRow(k);
        Q_EMIT ui.lbLanguages->userSelected();
    }

    // Clicks row r as the user does.
    void selectRow(int r)
    {
        QTreeWidget *lv = MainWindowControls(program().mainWindow()).LV;
        // The viewport receives an item view's mouse events, and visualItemRect() is in viewport
        // coordinates, so the click needs no conversion.
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {},
                          lv->visualItemRect(lv->topLevelItem(r)).center());
        // A failing QCOMPARE returns from this helper only; the calling test is marked as failed
        // but by default runs on.
        QCOMPARE(lv->selectedItems(), QList<QTreeWidgetItem *>{lv->topLevelItem(r)});
    }
};

} // namespace

// Each test slot builds its own fixture and program, so the tests do not depend on their order.
// The slots ending in _data fill the table from which the slot of the same name fetches its
// values, once per row.
class TestTranslationPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void openingThePage();
    void firstOpeningShowsTheLanguageInUse_data();
    void firstOpeningShowsTheLanguageInUse();
    void editingACell();
    void reopeningDiscardsUnsavedChanges();
    void listWidthsFollowThePage();
    void saving();
    void failedSaveKeepsTheRows_data();
    void failedSaveKeepsTheRows();
    void noResourceFileNoSave();
    void languageListedTwice();
    void failedReadingKeepsTheSelectedCell();
};

void TestTranslationPage::openingThePage()
{
    TranslationFixture fixture;
    Program &program = fixture.program();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QCOMPARE(headerOf(ui.LV), QStringList({"Name", "nl", "en"}));
    QCOMPARE(ui.LV->columnWidth(0), 100);
    QCOMPARE(ui.LV->columnWidth(1), 300);
    QCOMPARE(rowsOf(ui.LV),
             QStringList({"sInfo|Info|About", "sTitle|woorden oefenen|practise words", "sStart1|Start|"}));
    // The language in use is the one to edit; a row shows its text and its translation.
    QCOMPARE(ui.lbLanguages->selectedRow(), 1);
    QCOMPARE(ui.Label16->text(), QStringLiteral("Translation - English (en):"));
    fixture.selectRow(1);
    QCOMPARE(ui.eSource->text(), QStringLiteral("woorden oefenen"));
    QCOMPARE(ui.eTarget->text(), QStringLiteral("practise words"));
}

void TestTranslationPage::firstOpeningShowsTheLanguageInUse_data()
{
    // An empty value means that no settings file is written at all, not that an empty one is.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("label");

    QTest::addRow("built-in texts: the source language")
        << QByteArray() << 0 << QStringLiteral("Translation - Nederlands (nl):");
    QTest::addRow("English chosen before") << QByteArray("<zorbelin><taal>en</taal></zorbelin>") << 1
                                           << QStringLiteral("Translation - English (en):");
}

void TestTranslationPage::firstOpeningShowsTheLanguageInUse()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, chosen);
    QFETCH(QString, label);

    // Uses the plain ProgramFixture, because the constructor of TranslationFixture sets English
    // itself and would hide which language the program picks at its start.
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeFile(ResourceName, resourceFile(NlEn));
    if (!settings.isEmpty()) {
        fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"), settings);
    }
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    form.show();
    QTest::mouseDClick(ui.Panel1, Qt::LeftButton);
    ui.PageControl1->setCurrentIndex(2);

    // The same rows in both cases: the language in use decides only which column is edited, not
    // what the table holds.
    QCOMPARE(rowsOf(ui.LV),
             QStringList({"sInfo|Info|About", "sTitle|woorden oefenen|practise words", "sStart1|Start|"}));
    QCOMPARE(ui.lbLanguages->selectedRow(), chosen);
    QCOMPARE(ui.Label16->text(), label);
}

void TestTranslationPage::editingACell()
{
    TranslationFixture fixture;
    Program &program = fixture.program();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    fixture.chooseLanguage(1);
    QCOMPARE(ui.Label16->text(), QStringLiteral("Translation - English (en):"));
    fixture.selectRow(1);
    QCOMPARE(ui.eSource->text(), QStringLiteral("woorden oefenen"));
    QCOMPARE(ui.eTarget->text(), QStringLiteral("practise words"));
    // setText() emits textChanged but not textEdited, so the row follows changes made by code as
    // well as by keys. The same holds when the page itself fills the field, which is why the rows
    // are compared again after moving to another row.
    ui.eTarget->setText(QStringLiteral("learn words"));
    QCOMPARE(rowsOf(ui.LV),
             QStringList({"sInfo|Info|About", "sTitle|woorden oefenen|learn words", "sStart1|Start|"}));

    // Moving to another row leaves the row left as it was typed.
    fixture.selectRow(0);
    QCOMPARE(ui.eTarget->text(), QStringLiteral("About"));
    QCOMPARE(rowsOf(ui.LV),
             QStringList({"sInfo|Info|About", "sTitle|woorden oefenen|learn words", "sStart1|Start|"}));

    // Choosing the source language shows its own text for the row, and typing changes that column.
    fixture.chooseLanguage(0);
    QCOMPARE(ui.Label16->text(), QStringLiteral("Translation - Nederlands (nl):"));
    // Row 0 is still selected, so the change of language alone refills the field, from "About" to
    // "Info".
    QCOMPARE(ui.eTarget->text(), QStringLiteral("Info"));
    ui.eTarget->setText(QStringLiteral("Informatie"));
    QCOMPARE(rowsOf(ui.LV),
             QStringList({"sInfo|Informatie|About", "sTitle|woorden oefenen|learn words", "sStart1|Start|"}));
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestTranslationPage::reopeningDiscardsUnsavedChanges()
{
    TranslationFixture fixture;
    Program &program = fixture.program();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    fixture.chooseLanguage(1);
    fixture.selectRow(2);
    // Row 2 is sStart1, which has no English entry in the file. Its cell can therefore only hold
    // "Go" because it was typed, and an empty cell later means that the typing was dropped.
    ui.eTarget->setText(QStringLiteral("Go"));
    QCOMPARE(rowsOf(ui.LV).at(2), QStringLiteral("sStart1|Start|Go"));

    ui.PageControl1->setCurrentIndex(0);
    // Leaving the page keeps the typed text; it is the next opening that fills the rows afresh.
    QCOMPARE(rowsOf(ui.LV).at(2), QStringLiteral("sStart1|Start|Go"));
    ui.PageControl1->setCurrentIndex(2);
    QCOMPARE(rowsOf(ui.LV).at(2), QStringLiteral("sStart1|Start|"));
}

void TestTranslationPage::listWidthsFollowThePage()
{
    TranslationFixture fixture;
    Program &program = fixture.program();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    // While the translation page is shown, the level box and the first pane of the splitter shrink
    // to 4 pixels to leave it the room.
    QCOMPARE(ui.lbLevels->width(), 4);
    QCOMPARE(ui.Splitter1->sizes().constFirst(), 4);

    // Back on another page the boxes are as wide as at creation, or as their entries need.
    ui.PageControl1->setCurrentIndex(1);
    // These widths are the reference for the rest of the test. They depend on font and style, so
    // only their lower bounds are fixed: the width at creation, 97 or 184, and more than the
    // widest entry needs.
    const int levels = ui.lbLevels->width();
    const int lists = ui.Splitter1->sizes().constFirst();
    QVERIFY(levels >= 97 && levels > ui.lbLevels->sizeHintForColumn(0));
    QVERIFY(lists >= 184 && lists > ui.lbLijst->sizeHintForColumn(0));

    // Also after the user dragged the splitter.
    ui.Splitter1->setSizes({300, 300});
    ui.PageControl1->setCurrentIndex(0);
    QCOMPARE(ui.Splitter1->sizes().constFirst(), lists);

    // Hiding the tabs while the translation page is shown gives the boxes their room back.
    ui.PageControl1->setCurrentIndex(2);
    QCOMPARE(ui.lbLevels->width(), 4);
    // The tabs are visible here, so this double click hides them, and the window falls back to
    // page 0 without a call to setCurrentIndex().
    QTest::mouseDClick(ui.Panel1, Qt::LeftButton);
    QCOMPARE(ui.PageControl1->currentIndex(), 0);
    QCOMPARE(ui.lbLevels->width(), levels);
    QCOMPARE(ui.Splitter1->sizes().constFirst(), lists);
}

void TestTranslationPage::saving()
{
    TranslationFixture fixture;
    Program &program = fixture.program();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    // Puts the combo box on the language in use before the save. setCurrentIndex() does not emit
    // activated, the signal that failedReadingKeepsTheSelectedCell() has to send by hand.
    ui.cbLanguages->setCurrentIndex(1);
    fixture.chooseLanguage(1);
    fixture.selectRow(1);
    ui.eTarget->setText(QStringLiteral("learn words"));

    ui.btSaveResources->click();
    QCOMPARE(fixture.messages.texts(Messages::Kind::Information),
             QStringList({QStringLiteral("The changes have been saved.")}));
    QVERIFY(fixture.messages.texts(Messages::Kind::Error).isEmpty());

    // The interface shows the saved text at once; the editor keeps its rows and the language in use.
    QCOMPARE(program.texts().current().text(Text::Title), QStringLiteral("learn words"));
    QCOMPARE(ui.Panel1->text(), QStringLiteral("learn words"));
    QCOMPARE(rowsOf(ui.LV),
             QStringList({"sInfo|Info|About", "sTitle|woorden oefenen|learn words", "sStart1|Start|"}));
    QCOMPARE(ui.lbLanguages->selectedRow(), 1);
    QCOMPARE(ui.Label16->text(), QStringLiteral("Translation - English (en):"));
    // After a successful save the table is filled anew, so no row is selected and both fields are
    // empty. A failed save leaves them alone, as failedSaveKeepsTheRows() checks.
    QVERIFY(ui.LV->selectedItems().isEmpty());
    QVERIFY(ui.eSource->text().isEmpty());
    QVERIFY(ui.eTarget->text().isEmpty());

    // The file: the edited text, a new empty entry for the missing pair, the unshown entry kept.
    const QByteArray saved = fixture.readFile(ResourceName);
    // Parsed instead of compared as text, so the check does not depend on quotes, indentation or
    // the order of attributes.
    QDomDocument doc;
    QVERIFY(doc.setContent(saved));
    QStringList data;
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("data")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("data"))) {
        data.append(e.attribute(QStringLiteral("name")) + QLatin1Char('|') +
                    e.attribute(QStringLiteral("id")) + QLatin1Char('|') + e.text());
    }
    // The six entries keep their places, with only sTitle in en changed. The seventh, sStart1 in
    // en, is added at the end with an empty value, and sRed stays although the table has no row
    // for it.
    QCOMPARE(data, QStringList({"sInfo|nl|Info", "sTitle|nl|woorden oefenen", "sInfo|en|About", "sRed|en|Red",
                                "sStart1|nl|Start", "sTitle|en|learn words", "sStart1|en|"}));

    // A second save adds nothing.
    ui.btSaveResources->click();
    QCOMPARE(fixture.messages.texts(Messages::Kind::Information).size(), 2);
    // Byte for byte the same: the empty sStart1 entry from the first save is now found in the
    // file, so it is not added again.
    QCOMPARE(fixture.readFile(ResourceName), saved);
}

void TestTranslationPage::failedSaveKeepsTheRows_data()
{
    // An empty fileAtSave leaves the resource file as it is. The reason is a fragment that the
    // error message must contain, not the whole message.
    QTest::addColumn<QByteArray>("fileAtSave");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");

    QTest::addRow("the file became unreadable XML")
        << QByteArray("<resources><data name='sTitle'") << "learn words"
        << "geen geldig XML-document";
    // U+0007 is a control character outside the range XML 1.0 allows, even as a character
    // reference. The file on disk is valid in this case, so the failure comes from the typed text
    // alone.
    QTest::addRow("a typed character no XML file can hold")
        << QByteArray() << QStringLiteral("learn\u0007words") << "kan niet worden opgeslagen";
}

void TestTranslationPage::failedSaveKeepsTheRows()
{
    QFETCH(QByteArray, fileAtSave);
    QFETCH(QString, typed);
    QFETCH(QString, reason);

    TranslationFixture fixture;
    Program &program = fixture.program();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    fixture.chooseLanguage(1);
    fixture.selectRow(1);
    ui.eTarget->setText(typed);
    if (!fileAtSave.isEmpty()) {
        // Overwritten only now, after the page has read the good file, so that the save fails and
        // not the opening.
        fixture.writeFile(ResourceName, fileAtSave);
    }
    // Read after the possible overwrite, so in the first case it holds the broken XML, which the
    // save must leave untouched too.
    const QByteArray before = fixture.readFile(ResourceName);

    ui.btSaveResources->click();
    QVERIFY(fixture.messages.texts(Messages::Kind::Information).isEmpty());
    const QStringList errors = fixture.messages.texts(Messages::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.constFirst().contains(program.texts().path()), qPrintable(errors.constFirst()));
    QVERIFY2(errors.constFirst().contains(reason), qPrintable(errors.constFirst()));

    // Nothing reloaded over the typing: the row, the chosen language and the fields stay.
    QCOMPARE(fixture.readFile(ResourceName), before);
    QCOMPARE(rowsOf(ui.LV).at(1), QStringLiteral("sTitle|woorden oefenen|") + typed);
    QCOMPARE(ui.lbLanguages->selectedRow(), 1);
    QCOMPARE(ui.eTarget->text(), typed);
    // The interface still has the text that was read before; the typed text reaches it only
    // through a successful save.
    QCOMPARE(program.texts().current().text(Text::Title), QStringLiteral("practise words"));
    // Override cursors form a stack for the whole application, so one set during the save and not
    // restored on the failing path would still be found here.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestTranslationPage::noResourceFileNoSave()
{
    TranslationFixture fixture;
    Program &program = fixture.program();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    // The file goes after the page was filled, so there are rows that could be saved. The save
    // neither reports anything nor creates the file anew.
    QVERIFY(QFile::remove(program.texts().path()));
    ui.btSaveResources->click();
    QVERIFY(fixture.messages.entries.isEmpty());
    QVERIFY(!QFile::exists(program.texts().path()));
}

void TestTranslationPage::languageListedTwice()
{
    // The list becomes nl, en, en, nl. Each listed entry gets a column of its own, and columns
    // with the same id show the same stored text.
    TranslationFixture fixture(NlEn + "<language id='en'>English again</language>"
                                      "<language id='nl'>Nederlands again</language>");
    Program &program = fixture.program();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QCOMPARE(headerOf(ui.LV), QStringList({"Name", "nl", "en", "en", "nl"}));
    QCOMPARE(rowsOf(ui.LV).at(1),
             QStringLiteral("sTitle|woorden oefenen|practise words|practise words|woorden oefenen"));

    // Typing in the second English column types in both: a save stores what was typed, whichever
    // column it stores, and never an empty extra column over a stored text.
    fixture.chooseLanguage(2);
    fixture.selectRow(1);
    ui.eTarget->setText(QStringLiteral("learn words"));
    QCOMPARE(rowsOf(ui.LV).at(1),
             QStringLiteral("sTitle|woorden oefenen|learn words|learn words|woorden oefenen"));
    ui.btSaveResources->click();
    QVERIFY(fixture.messages.texts(Messages::Kind::Error).isEmpty());
    QCOMPARE(program.texts().current().text(Text::Title), QStringLiteral("learn words"));
    const QString saved = QString::fromUtf8(fixture.readFile(ResourceName));
    // The edited text is stored once although two columns show it, and sTitle keeps two entries,
    // one for nl and one for en. Counting name="sTitle" with double quotes relies on the form in
    // which the file is saved; resourceFile() itself writes single quotes.
    QCOMPARE(saved.count(QStringLiteral("<value>learn words</value>")), 1);
    QCOMPARE(saved.count(QStringLiteral("<value>woorden oefenen</value>")), 1);
    QCOMPARE(saved.count(QStringLiteral("name=\"sTitle\"")), 2);
}

void TestTranslationPage::failedReadingKeepsTheSelectedCell()
{
    TranslationFixture fixture;
    Program &program = fixture.program();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    fixture.chooseLanguage(1);
    fixture.selectRow(1);
    QCOMPARE(ui.eTarget->text(), QStringLiteral("practise words"));

    // A reading that finds nothing leaves the languages, and with them the rows, as they were.
    // The columns are laid out anew, which leaves no row selected and the fields empty, so
    // nothing typed now can land in a row the translator no longer sees selected.
    fixture.writeFile(ResourceName, "<resources");
    ui.cbLanguages->setCurrentIndex(0);
    // Emitted by hand because setCurrentIndex() does not send activated; this is what starts the
    // new reading, as a user's choice in the box would.
    Q_EMIT ui.cbLanguages->activated(0);
    QVERIFY(ui.eTarget->text().isEmpty());
    QVERIFY(ui.LV->selectedItems().isEmpty());
    QCOMPARE(ui.lbLanguages->selectedRow(), 1);
    // No row is selected, so this text belongs to no cell and the rows must stay as they were.
    ui.eTarget->setText(QStringLiteral("typed"));
    QCOMPARE(rowsOf(ui.LV),
             QStringList({"sInfo|Info|About", "sTitle|woorden oefenen|practise words", "sStart1|Start|"}));

    // Selecting a row fills the field from its cell again, replacing the stray "typed". The failed
    // reading has also shown no message.
    fixture.selectRow(0);
    QCOMPARE(ui.eTarget->text(), QStringLiteral("About"));
    QVERIFY(fixture.messages.entries.isEmpty());
}

// Supplies main() with the application object that the widgets need. The test class is declared in
// a source file, so its moc output has to be included here, after the class.
QTEST_MAIN(TestTranslationPage)
#include "tst_translationpage.moc"
