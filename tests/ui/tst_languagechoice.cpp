// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface language: the language lists filled from the resource file, the choice on the
// title panel, and the texts of all three windows switching with it.

#include "controls.h"
#include "core/displaysettings.h"
#include "core/pacetimer.h"
#include "core/trainingengine.h"
#include "core/wordlibrary.h"
#include "testsupport.h"
#include "ui/colourpicker.h"
#include "ui/listbox.h"
#include "ui/mainwindow.h"
#include "ui/program.h"
#include "ui/titlepanel.h"
#include "ui/wordwindow.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// Level 1 holds the list "een" with two words; level 2 holds "twee" with one word and "drie" with
// three. switchingKeepsWhatTheUserSet() relies on these counts: the second list of the second
// level must give a word count of 3.
const QByteArray
    WordFile("<woorden><niveau naam='Niveau 1'><lijst naam='een' soort='w'>"
             "<woord>aap</woord><woord>noot</woord></lijst></niveau>"
             "<niveau naam='Niveau 2'><lijst naam='twee'><woord>mies</woord></lijst>"
             "<lijst naam='drie'><woord>a</woord><woord>b</woord><woord>c</woord></lijst></niveau>"
             "</woorden>");

// Seventeen entries: one for nl, fifteen for en and one for nl-BE. The count is checked in
// languageLists() and switchingLanguage(), so an entry added here changes the 17 in both. The gaps
// matter as well: en has no sDisplayItem2 and nl-BE has only sTitle, and the tests use these to
// see the built-in Dutch text step in.
const QByteArray Entries("<data name='sInfo' id='nl'><value>Info</value></data>"
                         "<data name='sStart1' id='en'><value>Go</value></data>"
                         "<data name='sStart2' id='en'><value>Halt</value></data>"
                         "<data name='sInfo' id='en'><value>About</value></data>"
                         "<data name='sTitle' id='en'><value>practise words</value></data>"
                         "<data name='sMainCaption' id='en'><value>Zorbelin - version</value></data>"
                         "<data name='sColorFormCaption' id='en'><value>Select colour</value></data>"
                         "<data name='sWordFormCaption' id='en'><value>Words</value></data>"
                         "<data name='sRed' id='en'><value>Red</value></data>"
                         "<data name='sDisplayItem1' id='en'><value>Fixed</value></data>"
                         "<data name='sDisplayItem4' id='en'><value>Right to left</value></data>"
                         "<data name='sNumber' id='en'><value>Number:</value></data>"
                         "<data name='sWebsite' id='en'><value>web site</value></data>"
                         "<data name='sMessage2' id='en'><value>[-] = slower</value></data>"
                         "<data name='sSpeed' id='en'><value>Speed:</value></data>"
                         "<data name='sMessage3' id='en'><value>line one#line two</value></data>"
                         "<data name='sTitle' id='nl-BE'><value>woordjes oefenen</value></data>");

// The argument goes in as raw XML, so a caller can list languages twice or in odd capitals. The
// entries stay the same whatever is listed, which is how a row can have English texts without
// English being on offer.
QByteArray resourceFile(const QByteArray &languages)
{
    return "<resources><languages>" + languages + "</languages>" + Entries + "</resources>";
}

// The order fixes the expected indexes: nl is 0, en is 1, nl-BE is 2. Having both nl and nl-BE
// shows whether an id is matched whole or only by its beginning.
const QByteArray ThreeLanguages("<language id='nl'>Nederlands</language>"
                                "<language id='en'>English</language>"
                                "<language id='nl-BE'>Vlaams (België)</language>");

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items.append(box->itemText(i));
    }
    return items;
}

QStringList itemsOf(const ListBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items.append(box->item(i)->text());
    }
    return items;
}

// Picks an item of the title panel's language list as the user does.
void pick(MainWindow &form, const QString &item)
{
    const MainWindowControls ui(&form);
    // Capitals count here, so "Nederlands (nl)" is never taken for "nederlands (NL)".
    const int index = ui.cbLanguages->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A failure here returns from this function only. The calling test is marked as failed but
    // runs on to its next statement.
    QVERIFY2(index >= 0, qPrintable(item));
    ui.cbLanguages->setCurrentIndex(index);
    // QComboBox sends activated() for a choice by the user and not for setCurrentIndex(), so the
    // signal is sent by hand. The index is set first, so that a slot reading the box finds the new
    // item. The signal also goes out when the item was already the current one.
    Q_EMIT ui.cbLanguages->activated(index);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. Each test makes its own ProgramFixture and writes its files before
// start(), because the resource file is already read at start-up.
class TestLanguageChoice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void languageLists_data();
    void languageLists();
    void itemsAreCollectedSinceStartUp();
    void aLanguageOfferedLaterWidensTheBox();
    void switchingLanguage();
    void switchingKeepsWhatTheUserSet_data();
    void switchingKeepsWhatTheUserSet();
    void chosenLanguageSurvivesARestart();
    void qtsOwnDialogsSpeakTheLanguage();
    void everyTextFollowsTheLanguage_data();
    void everyTextFollowsTheLanguage();
};

// The values of a row must follow the order of the columns. "titleItems", "shown" and "selected"
// describe the combo box on the title panel, "editorItems" the list of the editor, which may
// differ from it.
void TestLanguageChoice::languageLists_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("titleItems");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("editorItems");
    QTest::addColumn<QString>("sInfo");
    QTest::addColumn<int>("resourceCount");

    const QStringList three{"Nederlands (nl)", "English (en)", "Vlaams (België) (nl-BE)"};
    QTest::addRow("no stored language: the first item, the built-in texts, the entries read")
        << resourceFile(ThreeLanguages) << "" << three << true << 0 << three << "Info" << 17;
    QTest::addRow("the stored language is selected and its texts are in force")
        << resourceFile(ThreeLanguages) << "en" << three << true << 1 << three << "About" << 17;
    // Both "nl" and "nl-BE" begin with the stored id. The expected index 0 instead of 2 shows that
    // the whole id decides.
    QTest::addRow("nl selects Nederlands, not the item whose id starts with nl")
        << resourceFile(ThreeLanguages) << "nl" << three << true << 0 << three << "Info" << 17;
    // Selection and texts part ways here: the box falls back to "Nederlands (nl)", while sInfo
    // gives "About", since the entries for en are in the file even though no language element
    // names it.
    QTest::addRow("a stored id no language lists: item 0, its entries still load")
        << resourceFile("<language id='nl'>Nederlands</language><language id='de'>Deutsch</language>") << "en"
        << QStringList{"Nederlands (nl)", "Deutsch (de)"} << true << 0
        << QStringList{"Nederlands (nl)", "Deutsch (de)"} << "About" << 17;
    // The item is still selected at index 0 although the box is hidden. With no language stored
    // the text is the built-in "Info", not the "About" of the one language listed.
    QTest::addRow("one language: the list stays hidden")
        << resourceFile("<language id='en'>English</language>") << "" << QStringList{"English (en)"} << false
        << 0 << QStringList{"English (en)"} << "Info" << 17;
    // Three language elements give one item on the title panel, so the box is hidden as with a
    // single language. The editor keeps all three, the exact repeat of the first included.
    QTest::addRow("items differing only in capitals: one on the title panel, both in the editor")
        << resourceFile("<language id='nl'>Nederlands</language><language id='NL'>nederlands</language>"
                        "<language id='nl'>Nederlands</language>")
        << "" << QStringList{"Nederlands (nl)"} << false << 0
        << QStringList{"Nederlands (nl)", "nederlands (NL)", "Nederlands (nl)"} << "Info" << 17;
    // The closing tags are missing, so the first language is complete when the error comes. It
    // must not stay behind: both lists are empty, the index is -1, no entries are kept, and the
    // text is the built-in one.
    QTest::addRow("not well-formed: nothing read, nothing shown")
        << QByteArray("<resources><languages><language id='nl'>Nederlands</language>") << "nl"
        << QStringList() << false << -1 << QStringList() << "Info" << 0;
}

void TestLanguageChoice::languageLists()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, language);

    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeFile(QStringLiteral("zorbelin Resources.xml"), xml);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    program.settings().setLanguage(language);
    // The file was read at start-up and is read again here with the language of the row. The
    // second reading has to replace the first.
    program.texts().read(program.settings().language());

    QTEST(itemsOf(ui.cbLanguages), "titleItems");
    // isVisibleTo() tells whether the box would show along with the form, so the answer does not
    // depend on the window being on screen.
    QTEST(ui.cbLanguages->isVisibleTo(&form), "shown");
    QTEST(ui.cbLanguages->currentIndex(), "selected");
    QTEST(itemsOf(ui.lbLanguages), "editorItems");
    // There is one id for each item in the editor's list, repeats included: three in the row with
    // differing capitals.
    QCOMPARE(program.texts().languageIds().size(), ui.lbLanguages->count());
    QTEST(program.texts().current().text(Text::Info), "sInfo");
    // Still 17 after the second reading, not 34.
    QTEST(int(program.texts().entries().size()), "resourceCount");
    // No row brings up a message, not even the one whose file is not well-formed.
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestLanguageChoice::itemsAreCollectedSinceStartUp()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeFile(QStringLiteral("zorbelin Resources.xml"), resourceFile(ThreeLanguages));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    // A language taken out of the file stays on offer; the editor's list follows the file.
    fixture.writeFile(
        QStringLiteral("zorbelin Resources.xml"),
        resourceFile("<language id='en'>English</language><language id='de'>Deutsch</language>"));
    // Choosing a language reads the file again, which is how the new list reaches both boxes.
    // "English (en)" is in the old list and the new one, must not be doubled, and keeps its place;
    // "Deutsch (de)" is added at the end.
    pick(form, QStringLiteral("English (en)"));
    QCOMPARE(itemsOf(ui.cbLanguages),
             QStringList({"Nederlands (nl)", "English (en)", "Vlaams (België) (nl-BE)", "Deutsch (de)"}));
    QCOMPARE(ui.cbLanguages->currentText(), QStringLiteral("English (en)"));
    QCOMPARE(itemsOf(ui.lbLanguages), QStringList({"English (en)", "Deutsch (de)"}));
    QCOMPARE(program.texts().languageIds(), QStringList({"en", "de"}));
}

void TestLanguageChoice::aLanguageOfferedLaterWidensTheBox()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeFile(QStringLiteral("zorbelin Resources.xml"), resourceFile(ThreeLanguages));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    // By default a combo box fixes its size hint to its contents when it is first shown. The
    // window must therefore be on screen before the longer item arrives, or the test would not see
    // a hint that stays too narrow.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const MainWindowControls ui(&form);
    // The hint also covers the frame and the arrow, so being wider than the bare text is the least
    // that can be asked of it.
    const auto fits = [&ui](const QString &item) {
        return ui.cbLanguages->sizeHint().width() > ui.cbLanguages->fontMetrics().horizontalAdvance(item);
    };
    QVERIFY(fits(QStringLiteral("Vlaams (België) (nl-BE)")));

    // A translation saved with a language of a long name, read as the window shows.
    const QString longItem = QStringLiteral("Nederlands zoals in Suriname gesproken (nl-SR)");
    // Guards the test itself: if the long item already fitted, the last check would pass without
    // the box having grown.
    QVERIFY(!fits(longItem));
    fixture.writeFile(QStringLiteral("zorbelin Resources.xml"),
                      resourceFile("<language id='nl'>Nederlands</language><language id='nl-SR'>Nederlands "
                                   "zoals in Suriname gesproken</language>"));
    // This item was current already. The point of picking it is the signal, which makes the
    // program read the changed file.
    pick(form, QStringLiteral("Nederlands (nl)"));
    QCOMPARE(ui.cbLanguages->itemText(ui.cbLanguages->count() - 1), longItem);
    QVERIFY(fits(longItem));
}

void TestLanguageChoice::switchingLanguage()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeFile(QStringLiteral("zorbelin Resources.xml"), resourceFile(ThreeLanguages));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QVERIFY(ui.cbLanguages->isVisibleTo(&form));

    pick(form, QStringLiteral("English (en)"));
    QCOMPARE(program.settings().language(), QStringLiteral("en"));
    // The entry holds only "Zorbelin - version"; the program puts the number behind it.
    QCOMPARE(form.windowTitle(), QStringLiteral("Zorbelin - version 1.3"));
    QCOMPARE(ui.btInfo->text(), QStringLiteral("About"));
    QCOMPARE(ui.Panel1->text(), QStringLiteral("practise words"));
    QCOMPARE(ui.btStartStop->text(), QStringLiteral("Go"));
    QCOMPARE(ui.cbTonen->itemText(0), QStringLiteral("Fixed"));
    // The file has no English sDisplayItem2, so this item keeps its built-in Dutch text between
    // translated ones.
    QCOMPARE(ui.cbTonen->itemText(1), QStringLiteral("Onder naar boven"));
    QCOMPARE(program.colourPicker()->windowTitle(), QStringLiteral("Select colour"));
    QCOMPARE(ColourPickerControls(program.colourPicker()).Label1->text(), QStringLiteral("Red"));
    QCOMPARE(program.wordWindow()->windowTitle(), QStringLiteral("Words"));
    // A "#" in the file becomes a carriage return in the text.
    QCOMPARE(program.texts().current().text(Text::Message3), QStringLiteral("line one\rline two"));
    QCOMPARE(int(program.texts().entries().size()), 17);

    // A language lacking most entries shows the built-in text for them.
    pick(form, QStringLiteral("Vlaams (België) (nl-BE)"));
    QCOMPARE(program.settings().language(), QStringLiteral("nl-BE"));
    QCOMPARE(ui.Panel1->text(), QStringLiteral("woordjes oefenen"));
    // The English "About" was in force just before. A text missing for nl-BE has to go back to the
    // built-in one and not linger in the previous language.
    QCOMPARE(ui.btInfo->text(), QStringLiteral("Info"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Zorbelin - versie 1.3"));
    QCOMPARE(program.colourPicker()->windowTitle(), QStringLiteral("Selecteer kleur"));

    pick(form, QStringLiteral("English (en)"));
    QCOMPARE(ui.btInfo->text(), QStringLiteral("About"));
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestLanguageChoice::switchingKeepsWhatTheUserSet_data()
{
    QTest::addColumn<bool>("training");
    QTest::addRow("training stopped") << false;
    QTest::addRow("training running") << true;
}

void TestLanguageChoice::switchingKeepsWhatTheUserSet()
{
    QFETCH(bool, training);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeFile(QStringLiteral("zorbelin Resources.xml"), resourceFile(ThreeLanguages));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);

    // The teacher chooses the second level, its second list and a motion, and maybe starts.
    ui.lbLevels->selectRow(1);
    // The row is selected from code, so the signal for a choice by the user is sent separately,
    // here and for the list below.
    Q_EMIT ui.lbLevels->userSelected();
    ui.lbLijst->selectRow(1);
    Q_EMIT ui.lbLijst->userSelected();
    // Index 3 is the item that sDisplayItem4 translates, so its text changes with the language
    // while the index has to stay.
    userPicks(ui.cbTonen, 3);
    QCOMPARE(ui.Label8->text(), QStringLiteral("Aantal: 3"));
    if (training) {
        ui.btStartStop->click();
        for (int tick = 0; tick < 30; ++tick) {
            // The engine is ticked directly, so the test need not wait for the timer.
            program.engine().tick();
        }
        QVERIFY(window->isVisible());
    }

    pick(form, QStringLiteral("English (en)"));
    QCOMPARE(ui.btInfo->text(), QStringLiteral("About"));
    QCOMPARE(ui.cbTonen->currentIndex(), 3);
    QCOMPARE(ui.cbTonen->currentText(), QStringLiteral("Right to left"));
    // The label is put together anew from the translated word and the count of the list "drie";
    // before the switch it read "Aantal: 3".
    QCOMPARE(ui.Label8->text(), QStringLiteral("Number: 3"));
    // Numbers follow the new language too (this file has no text of its own for the speed).
    QCOMPARE(control<QLabel>(program.mainWindow(), "paceLabel")->text(),
             QStringLiteral("5.3 s per woord · 11 woorden/min"));
    // Filling the texts anew must not move the selections or load another list. The list name is
    // checked too, since the right row alone does not prove that the right words are in use.
    QCOMPARE(ui.lbLevels->selectedRow(), 1);
    QCOMPARE(ui.lbLijst->selectedRow(), 1);
    QCOMPARE(program.library().current().listName(), QStringLiteral("drie"));
    // The switch neither stops a running training nor starts a stopped one.
    QCOMPARE(program.engine().timer().isActive(), training);
    // The button names what a click will do, so it reads "Halt" during a training and "Go"
    // otherwise. Both windows must agree.
    QCOMPARE(ui.btStartStop->text(), training ? QStringLiteral("Halt") : QStringLiteral("Go"));
    QCOMPARE(wordUi.btStartStop->text(), ui.btStartStop->text());
    if (training) {
        // The word window speaks the new language at once, and the training goes on.
        // (a file without the text of the further keys gives the built-in one)
        QCOMPARE(wordUi.Panel2->text(),
                 QStringLiteral("[-] = slower, ") + TextTable::defaults().text(Text::MoreKeys));
        QVERIFY2(wordUi.Label1->text().contains(QStringLiteral("Speed: 10")),
                 qPrintable(wordUi.Label1->text()));
        // Only the difference is checked, so the test does not depend on how many words the
        // earlier ticks and the switch have passed: 80 more ticks bring exactly one more word.
        const int hw = program.engine().wordCounter();
        for (int tick = 0; tick < 80; ++tick) {
            program.engine().tick();
        }
        QCOMPARE(program.engine().wordCounter(), hw + 1);
        // Stop stops, in the new words.
        ui.btStartStop->click();
        QVERIFY(!program.engine().timer().isActive());
        QCOMPARE(ui.btStartStop->text(), QStringLiteral("Go"));
    } else {
        // In the other row the same button has to start the training, which shows that its new
        // text and its action still belong together.
        ui.btStartStop->click();
        QVERIFY(program.engine().timer().isActive());
        QCOMPARE(ui.btStartStop->text(), QStringLiteral("Halt"));
    }
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestLanguageChoice::chosenLanguageSurvivesARestart()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeFile(QStringLiteral("zorbelin Resources.xml"), resourceFile(ThreeLanguages));
    {
        Program &program = fixture.start();
        MainWindow &form = *program.mainWindow();
        const MainWindowControls ui(&form);
        pick(form, QStringLiteral("English (en)"));
        // Closing ends the first run, and the block ends its references with it. The second start
        // uses the same fixture and so finds the settings left by the first; only through them can
        // it know the choice.
        fixture.close();
    }
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QCOMPARE(program.settings().language(), QStringLiteral("en"));
    QCOMPARE(ui.cbLanguages->currentText(), QStringLiteral("English (en)"));
    QCOMPARE(ui.btInfo->text(), QStringLiteral("About"));
}

void TestLanguageChoice::qtsOwnDialogsSpeakTheLanguage()
{
    // The buttons of a message box and Qt's file dialogs come from Qt's own translations, which
    // follow the interface language; the built-in texts are Dutch.
    const auto cancel = [] {
        // The box is made anew for each call, so its buttons take their texts from the translation
        // in force at that moment. It is never shown.
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Save | QMessageBox::Cancel);
        // The "&" that marks the shortcut key is taken out, since its place may differ between
        // languages.
        return box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&'));
    };
    const auto fileDialogCancel = [] {
        QFileDialog dialog;
        // A native dialog would be drawn by the platform, and there would be no QPushButton
        // children to read.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
        QStringList texts;
        for (const QPushButton *button : buttons) {
            texts.append(button->text().remove(QLatin1Char('&')));
        }
        return texts;
    };
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeShippedResources();
    // German comes from the stored settings, so the first check covers start-up; the languages
    // after it are chosen on the title panel and cover switching.
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"), "<zorbelin><taal>de</taal></zorbelin>");
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
    // The dialog has other buttons too, so it is enough that one of them carries the German word.
    QVERIFY2(fileDialogCancel().contains(QStringLiteral("Abbrechen")),
             qPrintable(fileDialogCancel().join(u',')));
    pick(form, QStringLiteral("Français (fr)"));
    QCOMPARE(cancel(), QStringLiteral("Annuler"));
    pick(form, QStringLiteral("Nederlands (nl)"));
    QCOMPARE(cancel(), QStringLiteral("Annuleren"));
    pick(form, QStringLiteral("English (en)"));
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
    // The program is closed before its settings file is replaced, so that the next start reads
    // exactly what is written here.
    fixture.close();

    // Without a language chosen, Dutch.
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"), "<zorbelin/>");
    // The last language in force was English, so "Annuleren" cannot be a leftover from the run
    // before.
    fixture.start();
    QCOMPARE(cancel(), QStringLiteral("Annuleren"));
}

// "item" is the whole text in the language list; the last two columns are only beginnings, because
// a file name or other details follow. Dutch and English share "website", so those two rows are
// told apart by the messages.
void TestLanguageChoice::everyTextFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("website");
    QTest::addColumn<QString>("cannotWrite"); // how a failed save begins
    QTest::addColumn<QString>("settings");    // how the warning of an unreadable settings file begins

    QTest::addRow("nl") << "Nederlands (nl)"
                        << "website"
                        << "Het bestand "
                        << "Het instellingenbestand ";
    QTest::addRow("en") << "English (en)"
                        << "website"
                        << "Cannot write file "
                        << "The settings file ";
    QTest::addRow("de") << "Deutsch (de)"
                        << "Webseite"
                        << "Die Datei "
                        << "Die Einstellungsdatei ";
    QTest::addRow("fr") << QStringLiteral("Français (fr)") << "site web"
                        << "Impossible d'enregistrer le fichier "
                        << QStringLiteral("Le fichier de réglages ");
}

void TestLanguageChoice::everyTextFollowsTheLanguage()
{
    // With the resource file the program ships: the texts the program added to the table follow
    // the language too, messages included.
    QFETCH(QString, item);
    QFETCH(QString, website);
    QFETCH(QString, cannotWrite);
    QFETCH(QString, settings);

    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeShippedResources();
    {
        Program &program = fixture.start();
        MainWindow &form = *program.mainWindow();
        const MainWindowControls ui(&form);
        pick(form, item);
        fixture.close();
    }
    // Started again in that language, with a settings file that cannot be read whole.
    QByteArray stored = fixture.readFile(QStringLiteral("appdata/zorbelin.xml"));
    // An element stands where a number is expected, while the rest of the file, the language
    // included, stays readable. If the stored size were not 24, nothing would be replaced and the
    // check for one warning would fail.
    stored.replace("<grootte>24</grootte>", "<grootte><b/></grootte>");
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"), stored);
    // Drops what the first run reported, so the count below covers the second start only.
    fixture.messages.clear();
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    // The language survives the damaged size. The warning has to be in it as well, so it must be
    // known by the time the warning is worded.
    QCOMPARE(ui.cbLanguages->currentText(), item);
    QCOMPARE(fixture.messages.texts(Messages::Kind::Warning).size(), 1);
    QVERIFY2(fixture.messages.texts(Messages::Kind::Warning).first().startsWith(settings),
             qPrintable(fixture.messages.texts(Messages::Kind::Warning).first()));

    // The controls are compared with the table in force and not with words written out here, so a
    // changed translation in the shipped file does not break these checks.
    const Texts &texts = program.texts().current();
    QCOMPARE(ui.btWeb->text(), website);
    QCOMPARE(texts.text(Text::Website), website);
    QCOMPARE(ui.lbLevels->toolTip(), texts.text(Text::LevelHint));
    QCOMPARE(ui.lbLijst->toolTip(), texts.text(Text::ListHint));
    QCOMPARE(shownText(ui.Label5->text()), texts.text(Text::List));
    QCOMPARE(shownText(ui.Label6->text()), texts.text(Text::Kind));
    // Only the beginning is compared, so the label may carry more after the word.
    QVERIFY(shownText(ui.Label7->text()).startsWith(texts.text(Text::Words)));
    QCOMPARE(WordWindowControls(program.wordWindow()).Panel2->text(),
             texts.text(Text::Message2) + QStringLiteral(", ") + texts.text(Text::MoreKeys));

    // A save that fails says so in the language in force.
    fixture.writeFile(QStringLiteral("geen map"), "a file where a folder should be");
    // "geen map" is an ordinary file, so no folder can exist under that name and the save fails
    // whatever rights the user has.
    program.library().setPath(fixture.dir() + QStringLiteral("/geen map/zorbelin.xml"));
    fixture.messages.clear();
    ui.btSave->click();
    const QStringList errors = fixture.messages.texts(Messages::Kind::Error);
    QCOMPARE(errors.size(), 1);
    // The full path has to follow the translated beginning directly, for example "Die Datei " and
    // then the path.
    QVERIFY2(errors.first().startsWith(cannotWrite + program.library().path()), qPrintable(errors.first()));
    // In the resource file "#" marks a line break, as sMessage3 shows. None may be left in a
    // message the user reads.
    QVERIFY2(!errors.first().contains(QLatin1Char('#')), qPrintable(errors.first()));
}

// QTEST_MAIN supplies main() and, for a test of widgets, the QApplication they need. The moc file
// is included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
