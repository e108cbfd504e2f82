// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the word data file: levels, lists, words and the two list boxes.

#include "controls.h"
#include "core/trainingengine.h"
#include "core/worddata.h"
#include "core/wordlibrary.h"
#include "testsupport.h"
#include "ui/listbox.h"
#include "ui/mainwindow.h"
#include "ui/program.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Runs the whole program against a word file written for the test and checks that the level box,
// the list box, the library and the editor fields agree after each choice. A test writes the file
// before fixture.start(), since the program reads it while starting, then chooses rows through
// userSelects() or real mouse and key events. Choosing a level also loads its first list, so one
// call can change both the boxes and the loaded words. Messages to the user are gathered in
// fixture.messages and counted there. Tests have their own fixture and share just the constant
// Library, whose row numbers they rely on.
QStringList entries(const ListBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
        texts.append(box->item(i)->text());
    }
    return texts;
}

// Selects a row as the user does: the selection changes and the box's handler runs.
void userSelects(ListBox *box, int row)
{
    // The selection has to change before the signal goes out, so that a handler asking the box for
    // its row finds the new one.
    box->selectRow(row);
    Q_EMIT box->userSelected();
}

const QByteArray Library = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<woordenboek>
  <niveau naam="Niveau 1">
    <lijst naam="Week 1" soort="mkm"><woord>kam</woord><woord>pot</woord><woord>de kat</woord></lijst>
    <lijst naam="Dieren"><woord>hond</woord><woord>  vis </woord><woord/></lijst>
    <lijst naam="Les"><woord>eerste</woord></lijst>
    <lijst naam="Les"><woord>tweede</woord><woord>les</woord></lijst>
    <lijst naam="Les (1)"><woord>haakje</woord></lijst>
    <lijst naam="Spatie " soort="x"><woord>a</woord></lijst>
    <lijst naam="Spatie2 "><woord>b</woord></lijst>
    <lijst naam="ei en ij (groep 3)"><woord>ei</woord><?woord geen woord?><!-- ook niet --><woord>ij</woord></lijst>
    <lijst naam="Les (2)" soort="x"><woord>haakje twee</woord></lijst>
    <lijst naam=""><woord>verborgen</woord></lijst>
    <lijst soort="y"><woord>verborgen</woord></lijst>
  </niveau>
  <niveau naam="Leeg"/>
  <niveau naam="niveau 1"><lijst naam="klein"><woord>x</woord></lijst></niveau>
  <niveau naam="Niveau 1"><lijst naam="tweede niveau"><woord>y</woord></lijst></niveau>
  <niveau naam="Gemengd">
    <lijst naam="Fout"><woord>goed</woord><woord>een <b>vet</b> woord</woord><woord>na</woord></lijst>
    <lijst naam="Cdata"><woord><![CDATA[a<b]]></woord></lijst>
  </niveau>
</woordenboek>
)xml";

} // namespace

// Qt Test runs the private slots as tests, and a slot with the suffix _data runs before its
// namesake to fill the rows that QFETCH and QTEST read. The column names are matched as strings at
// run time, so renaming one means changing both slots.
class TestWordLevels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void trim_data();
    void trim();
    void levelsShownAndFirstListLoaded();
    void comesBackToTheListLeft_data();
    void comesBackToTheListLeft();
    void listEntries();
    void eachEntryLoadsItsOwnList_data();
    void eachEntryLoadsItsOwnList();
    void sameListOrLevelAgainLoadsNothing();
    void levelsOfOneName();
    void highlightedIsLoaded_data();
    void highlightedIsLoaded();
    void levelWithoutLists();
    void onlyNiveauElementsAreLevels();
    void caseSensitiveNames();
    void mixedContentStopsAtTheBadWord();
    void noLevels();
    void missingFile_data();
    void missingFile();
    void moreThanThousandWords();
};

// The rows pin down where WordData::trim() differs from QString::trimmed(): control characters
// such as 0x01 and 0x1f go, although Qt does not count them as space, and a no-break space stays,
// although Qt does.
void TestWordLevels::trim_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::addRow("blanks") << "  Week 1 "
                            << "Week 1";
    QTest::addRow("control characters") << QStringLiteral("\t\r\n kam\x01\x1f") << "kam";
    QTest::addRow("no-break space stays")
        << QStringLiteral("\u00a0kam\u00a0") << QStringLiteral("\u00a0kam\u00a0");
    QTest::addRow("inner blanks stay") << " de  kat "
                                       << "de  kat";
    QTest::addRow("only blanks") << " \t "
                                 << "";
    QTest::addRow("empty") << ""
                           << "";
}

void TestWordLevels::trim()
{
    QFETCH(QString, text);
    QTEST(WordData::trim(text), "trimmed");
}

// Nothing is chosen here: starting alone must select row 0 in both boxes and load that list. The
// level name cannot tell row 0 from row 3, as both are "Niveau 1", so the selected row and the
// list name "Week 1" settle which level was loaded.
void TestWordLevels::levelsShownAndFirstListLoaded()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    QCOMPARE(fixture.messages.entries.size(), 0);
    // The box keeps file order and shows the level without lists as well as both levels of one
    // name.
    QCOMPARE(entries(ui.lbLevels), QStringList({"Niveau 1", "Leeg", "niveau 1", "Niveau 1", "Gemengd"}));
    QCOMPARE(ui.lbLevels->selectedRow(), 0);
    QCOMPARE(ui.lbLijst->selectedRow(), 0);
    QCOMPARE(program.library().current().levelName(), QStringLiteral("Niveau 1"));
    QCOMPARE(program.library().current().listName(), QStringLiteral("Week 1"));
    QCOMPARE(program.library().current().kind(), QStringLiteral("mkm"));
    QCOMPARE(program.library().current().wordCount(), 3);
    QCOMPARE(program.library().current().words().at(0), QStringLiteral("kam"));
    QCOMPARE(program.library().current().words().at(2), QStringLiteral("de kat"));
    QCOMPARE(ui.Label8->text(), QStringLiteral("Aantal: 3"));
    // The editor splits what the list box joins: the entry reads "Week 1 (mkm)", while name and
    // kind have a field each.
    QCOMPARE(ui.eLijst->text(), QStringLiteral("Week 1"));
    QCOMPARE(ui.eSoort->text(), QStringLiteral("mkm"));
    QCOMPARE(ui.mWords->toPlainText(), QStringLiteral("kam\npot\nde kat"));
}

// Each row gives the place left in the first run, an optional change to the file, and the place
// expected in the second run. Together they show that neither row nor name is enough alone: two
// lists called "Les" need the row, and a list that moved needs the name.
void TestWordLevels::comesBackToTheListLeft_data()
{
    QTest::addColumn<int>("levelRow");
    QTest::addColumn<int>("listRow");
    QTest::addColumn<QByteArray>("from"); // changed in the word file before the next start
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("levelBack");
    QTest::addColumn<int>("listBack");
    QTest::addColumn<QString>("firstWord");
    QTest::addRow("a list further down") << 0 << 1 << QByteArray() << QByteArray() << 0 << 1 << "hond";
    QTest::addRow("the second of two lists of one name")
        << 0 << 3 << QByteArray() << QByteArray() << 0 << 3 << "tweede";
    QTest::addRow("the second of two levels of one name")
        << 3 << 0 << QByteArray() << QByteArray() << 3 << 0 << "y";
    // A new list in front pushes "Dieren" from row 1 to row 2, and row 1 now holds "Week 1". The
    // first word "hond" proves that the name won over the old row.
    QTest::addRow("a list moved: found by its name")
        << 0 << 1 << QByteArray("<lijst naam=\"Week 1\"")
        << QByteArray("<lijst naam=\"Nieuw\"/><lijst naam=\"Week 1\"") << 0 << 2 << "hond";
    // Row 1 still exists and still holds the same words, but its name no longer matches, so the
    // choice falls back to row 0 and "kam".
    QTest::addRow("a list renamed: the first of its level")
        << 0 << 1 << QByteArray("\"Dieren\"") << QByteArray("\"Beesten\"") << 0 << 0 << "kam";
    // The search text is matched with its case, so the two levels "Niveau 1" stay as they are and
    // just row 2 is renamed.
    QTest::addRow("a level renamed: the first level")
        << 2 << 0 << QByteArray("\"niveau 1\"") << QByteArray("\"niveau 2\"") << 0 << 0 << "kam";
}

// Runs the program twice on one fixture, as the place left must outlive the first run. The file is
// changed between close() and the second start(), when no program is running.
void TestWordLevels::comesBackToTheListLeft()
{
    QFETCH(int, levelRow);
    QFETCH(int, listRow);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    {
        // The program reference and the controls belong to the first run, so the block ends their
        // use before start() is called again.
        Program &program = fixture.start();
        const MainWindowControls ui(program.mainWindow());
        // The level comes first, because choosing it refills the list box that the list row refers
        // to.
        userSelects(ui.lbLevels, levelRow);
        userSelects(ui.lbLijst, listRow);
        fixture.close();
    }
    if (!from.isEmpty()) {
        // The replacement works on a copy, as Library is shared by the other tests.
        fixture.writeWordFile(QByteArray(Library).replace(from, to));
    }
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    QTEST(ui.lbLevels->selectedRow(), "levelBack");
    QTEST(ui.lbLijst->selectedRow(), "listBack");
    QTEST(program.library().current().words().at(0), "firstWord");
    // The library keeps a row of its own, which must agree with the one highlighted in the box.
    QTEST(program.library().listRow(), "listBack");
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestWordLevels::listEntries()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    // Lists without a name are not shown; a kind shows in brackets.
    QCOMPARE(entries(ui.lbLijst),
             QStringList({"Week 1 (mkm)", "Dieren", "Les", "Les", "Les (1)", "Spatie  (x)", "Spatie2 ",
                          "ei en ij (groep 3)", "Les (2) (x)"}));
    // Words are read as they stand: not trimmed, an empty word counts.
    userSelects(ui.lbLijst, 1);
    // The three are "hond", "  vis " with its blanks, and the empty element.
    QCOMPARE(program.library().current().wordCount(), 3);
    QCOMPARE(program.library().current().words().at(1), QStringLiteral("  vis "));
    QCOMPARE(program.library().current().words().at(2), QString());
    QCOMPARE(ui.Label8->text(), QStringLiteral("Aantal: 3"));
    // "Dieren" has no kind, so the "mkm" that "Week 1" put here at the start must be cleared.
    QCOMPARE(ui.eSoort->text(), QString());
}

// Choosing what is already loaded must not load it again, but it still stops a running training
// and writes the word count anew. The spy is made after the start, so the first load is not in its
// count.
void TestWordLevels::sameListOrLevelAgainLoadsNothing()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    // A list read again is loaded, and told, anew.
    QSignalSpy loaded(&program.library(), &WordLibrary::listLoaded);
    // A marker text: the count can read "Aantal: 3" again below just when the choice really
    // rewrites the label.
    ui.Label8->setText(QStringLiteral("x"));
    program.engine().startOrStop();
    QCOMPARE(ui.btStartStop->text(), program.texts().current().text(Text::Start2));

    userSelects(ui.lbLijst, 0);
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(program.library().current().words().at(0), QStringLiteral("kam"));
    QCOMPARE(ui.Label8->text(), QStringLiteral("Aantal: 3"));
    QCOMPARE(ui.btStartStop->text(),
             program.texts().current().text(Text::Start1)); // the training was stopped

    ui.Label8->setText(QStringLiteral("x"));
    // The same holds one step up: the level box on its current row leaves the list alone and
    // restores the label.
    userSelects(ui.lbLevels, 0);
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(program.library().current().words().at(0), QStringLiteral("kam"));
    QCOMPARE(ui.Label8->text(), QStringLiteral("Aantal: 3"));
}

// The rows run from 2 to 8 and must leave out 1, because the test loads row 1 beforehand and
// choosing a loaded list again loads nothing.
void TestWordLevels::eachEntryLoadsItsOwnList_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("words");

    // Chosen by its place in the file: brackets and blanks in a name, and names given twice, are
    // no obstacle.
    QTest::addRow("first of two lists of one name") << 2 << "Les" << QStringList{"eerste"};
    QTest::addRow("second of two lists of one name") << 3 << "Les" << QStringList{"tweede", "les"};
    // The name ends just as a kind would be shown, so taking the entry's text apart would give
    // list "Les" with kind "1".
    QTest::addRow("bracket in the name") << 4 << "Les (1)" << QStringList{"haakje"};
    // The box shows this entry with two blanks before "(x)", one from the name and one put before
    // the bracket; the loaded name must keep its own blank.
    QTest::addRow("trailing blank and a kind") << 5 << "Spatie " << QStringList{"a"};
    QTest::addRow("trailing blank, no kind") << 6 << "Spatie2 " << QStringList{"b"};
    // A processing instruction named like a word, and a comment, are no words.
    QTest::addRow("a class's list name") << 7 << "ei en ij (groep 3)" << QStringList{"ei", "ij"};
    QTest::addRow("brackets in the name and a kind") << 8 << "Les (2)" << QStringList{"haakje twee"};
}

// Follows one choice through the library, the editor and the training, so that no part still works
// with the list chosen before.
void TestWordLevels::eachEntryLoadsItsOwnList()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QStringList, words);

    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    userSelects(ui.lbLijst, 1); // Dieren first, so the list below is really loaded anew
    userSelects(ui.lbLijst, row);
    QCOMPARE(program.library().current().listName(), name);
    QCOMPARE(program.library().current().wordCount(), int(words.size()));
    for (int i = 0; i < words.size(); ++i) {
        QCOMPARE(program.library().current().words().at(i), words.at(i));
    }
    // Compares the element itself, since the name "Les" fits rows 2 and 3 alike.
    QCOMPARE(program.library().current().list(),
             WordData::lists(program.library().current().level()).at(row).element);
    QCOMPARE(ui.Label8->text(), QStringLiteral("Aantal: %1").arg(words.size()));
    QCOMPARE(ui.eLijst->text(), name);
    QCOMPARE(ui.mWords->toPlainText(), words.join(QLatin1Char('\n')));

    // Start trains the words of that list.
    program.engine().startOrStop();
    // The engine is ticked by hand instead of waiting for a timer; after these ticks the list's
    // first word must be on show.
    for (int tick = 0; tick < 26; ++tick) {
        program.engine().tick();
    }
    QCOMPARE(program.engine().shownWord(), words.first());
}

void TestWordLevels::levelsOfOneName()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    // The second level named "Niveau 1" shows its own lists.
    userSelects(ui.lbLevels, 3);
    QCOMPARE(program.library().current().levelName(), QStringLiteral("Niveau 1"));
    QCOMPARE(entries(ui.lbLijst), QStringList({"tweede niveau"}));
    QCOMPARE(program.library().current().words().at(0), QStringLiteral("y"));
    // Going back from row 3 to row 0 is a change between levels of equal name. Were levels
    // compared by name, this would count as the same level and the lists would stay as they were.
    userSelects(ui.lbLevels, 0);
    QCOMPARE(entries(ui.lbLijst).first(), QStringLiteral("Week 1 (mkm)"));
    QCOMPARE(program.library().current().listName(), QStringLiteral("Week 1"));
}

// A gesture is a word followed by its rows or key, split at blanks: "drag 1 4" presses on row 1
// and releases on row 4. The start loads row 0, so the rows expecting 0 check that the gesture
// leaves the box as it was.
void TestWordLevels::highlightedIsLoaded_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("loaded"); // the list row loaded and highlighted after it

    QTest::addRow("click") << "click 2" << 2;
    QTest::addRow("right click") << "right 2" << 2;
    QTest::addRow("ctrl click on the current entry") << "ctrl 0" << 0;
    QTest::addRow("ctrl click on another entry") << "ctrl 3" << 3;
    QTest::addRow("press dragged to another entry") << "drag 1 4" << 4;
    QTest::addRow("click beside the entries") << "empty" << 0;
    QTest::addRow("arrow down") << "key down" << 1;
    QTest::addRow("ctrl arrow down") << "key ctrl-down" << 1;
    QTest::addRow("end") << "key end" << 8;
    QTest::addRow("ctrl space") << "key ctrl-space" << 0;
}

// Sends real events instead of calling userSelects(), so the box itself has to turn each gesture
// into a selection and a load. Highlight, selection and loaded list must end on the same row,
// whatever the modifier key.
void TestWordLevels::highlightedIsLoaded()
{
    QFETCH(QString, gesture);
    QFETCH(int, loaded);

    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    ListBox *box = ui.lbLijst;
    // Entry positions depend on the layout, so the window has to be on screen before they are
    // asked for.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Item rectangles are in viewport coordinates, which is why the mouse events go to the
    // viewport and not to the box.
    const auto at = [box](int row) { return box->visualItemRect(box->item(row)).center(); };

    const QStringList parts = gesture.split(QLatin1Char(' '));
    const QString what = parts.first();
    if (what == QLatin1String("click")) {
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at(parts.at(1).toInt()));
    } else if (what == QLatin1String("right")) {
        QTest::mouseClick(box->viewport(), Qt::RightButton, {}, at(parts.at(1).toInt()));
    } else if (what == QLatin1String("ctrl")) {
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ControlModifier, at(parts.at(1).toInt()));
    } else if (what == QLatin1String("drag")) {
        QTest::mousePress(box->viewport(), Qt::LeftButton, {}, at(parts.at(1).toInt()));
        QTest::mouseMove(box->viewport(), at(parts.at(2).toInt()));
        QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, at(parts.at(2).toInt()));
    } else if (what == QLatin1String("empty")) {
        // Five pixels above the lower edge lies beside the entries just as long as the list does
        // not fill the box.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(10, box->viewport()->height() - 5));
    } else {
        // Every other gesture is taken as a key, and a key name not matched below is sent as
        // Ctrl+Space, so a new data row needs its own branch.
        box->setFocus();
        const QString key = parts.at(1);
        if (key == QLatin1String("down")) {
            QTest::keyClick(box, Qt::Key_Down);
        } else if (key == QLatin1String("ctrl-down")) {
            QTest::keyClick(box, Qt::Key_Down, Qt::ControlModifier);
        } else if (key == QLatin1String("end")) {
            QTest::keyClick(box, Qt::Key_End);
        } else {
            QTest::keyClick(box, Qt::Key_Space, Qt::ControlModifier);
        }
    }
    QCOMPARE(box->currentRow(), loaded);
    QCOMPARE(box->selectedRow(), loaded);
    // Ctrl gestures could otherwise leave no entry selected, or two; exactly one must remain.
    QCOMPARE(box->selectedItems().size(), 1);
    QCOMPARE(program.library().current().list(),
             WordData::lists(program.library().current().level()).at(loaded).element);
}

// The level "Leeg" empties the list box and the loaded words, but no list is loaded that would
// refresh the labels. Label8 therefore still says 3 while wordCount() is 0.
void TestWordLevels::levelWithoutLists()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    userSelects(ui.lbLevels, 1);
    QCOMPARE(ui.lbLijst->count(), 0);
    QVERIFY(program.library().current().list().isNull());
    QCOMPARE(program.library().current().wordCount(), 0);
    // The count and the editor keep what the list loaded before showed.
    QCOMPARE(ui.Label8->text(), QStringLiteral("Aantal: 3"));
    QCOMPARE(ui.eLijst->text(), QStringLiteral("Week 1"));
}

void TestWordLevels::onlyNiveauElementsAreLevels()
{
    // Another element of the level's name before it is not the level.
    ProgramFixture fixture;
    fixture.writeWordFile(R"(<w><lijst naam="A"><lijst naam="binnen"><woord>x</woord></lijst></lijst>
        <?niveau naam="A"?><niveau naam="A"><lijst naam="echt"><woord>y</woord></lijst></niveau></w>)");
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QCOMPARE(entries(ui.lbLevels), QStringList({"A"}));
    // The node name alone would not settle it, as the name of a processing instruction is its
    // target, here also "niveau". The list "echt" and the word "y" below show that the element was
    // taken.
    QCOMPARE(program.library().current().level().nodeName(), QStringLiteral("niveau"));
    QCOMPARE(entries(ui.lbLijst), QStringList({"echt"}));
    QCOMPARE(program.library().current().words().at(0), QStringLiteral("y"));
}

// Row 2 differs from rows 0 and 3 in the case of one letter. A comparison that ignored case could
// show "Week 1" or "tweede niveau" here instead of "klein".
void TestWordLevels::caseSensitiveNames()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    userSelects(ui.lbLevels, 2);
    QCOMPARE(program.library().current().levelName(), QStringLiteral("niveau 1"));
    QCOMPARE(entries(ui.lbLijst), QStringList({"klein"}));
}

// Choosing the level loads its first list, "Fout", whose second word holds a <b> element. Reading
// stops there: "goed" is kept, "na" after it is not read, and one error is reported.
void TestWordLevels::mixedContentStopsAtTheBadWord()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    userSelects(ui.lbLevels, 4);
    QCOMPARE(fixture.messages.texts(Messages::Kind::Error).size(), 1);
    const QString error = fixture.messages.texts(Messages::Kind::Error).constFirst();
    QVERIFY2(error.contains(QStringLiteral("regel 20")), qPrintable(error));
    QCOMPARE(program.library().current().listName(), QStringLiteral("Fout"));
    QCOMPARE(program.library().current().wordCount(), 1);
    QCOMPARE(ui.mWords->toPlainText(), QStringLiteral("goed"));
    QCOMPARE(ui.Label8->text(), QStringLiteral("Aantal: 3")); // keeps its previous text

    // A CDATA section is a word like any other.
    userSelects(ui.lbLijst, 1);
    QCOMPARE(program.library().current().words().at(0), QStringLiteral("a<b"));
}

// A list directly under the root belongs to no level and is not shown. With nothing loaded, the
// count label has no number after "Aantal:".
void TestWordLevels::noLevels()
{
    ProgramFixture fixture;
    fixture.writeWordFile("<w><lijst naam='los'/></w>");
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QCOMPARE(ui.lbLevels->count(), 0);
    QCOMPARE(ui.lbLijst->count(), 0);
    QVERIFY(program.library().current().level().isNull());
    QCOMPARE(ui.Label8->text(), QStringLiteral("Aantal:"));
}

void TestWordLevels::missingFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // The reason in the interface's language, through Qt's own translations.
    QTest::addRow("missing") << QByteArray() << "Geen bestand of map";
    QTest::addRow("not well-formed") << QByteArray("<w>\n  <niveau naam='a'>\n</w>\n") << "regel 3, kolom";
}

// Whether the file is absent or cannot be parsed, the program still starts, with one error naming
// the file and the reason. The level box then offers four initial levels that have no element
// behind them.
void TestWordLevels::missingFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    ProgramFixture fixture;
    if (!content.isNull()) {
        fixture.writeWordFile(content);
    }
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    const QStringList errors = fixture.messages.texts(Messages::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.constFirst().contains(fixture.paths().wordFile), qPrintable(errors.constFirst()));
    QVERIFY2(errors.constFirst().contains(reason), qPrintable(errors.constFirst()));
    QCOMPARE(entries(ui.lbLevels), QStringList({"Niveau 1", "Niveau 2", "Niveau 3", "Niveau 4"}));
    QCOMPARE(ui.lbLijst->count(), 0);
    QVERIFY(program.library().current().level().isNull());

    // Choosing one of the initial levels fails with a message and changes nothing.
    userSelects(ui.lbLevels, 1);
    // The messages add up over the run: one from the start and one from this choice.
    QCOMPARE(fixture.messages.texts(Messages::Kind::Error).size(), 2);
    QVERIFY(program.library().current().level().isNull());
    QCOMPARE(ui.lbLijst->count(), 0);
}

// The library takes the first 1000 words of a list for training and warns about the rest, while
// the editor gets all 1003. The second list is there to be loaded in between.
void TestWordLevels::moreThanThousandWords()
{
    QByteArray xml = "<w><niveau naam='n'><lijst naam='groot'>";
    for (int i = 1; i <= 1003; ++i) {
        xml += "<woord>w" + QByteArray::number(i) + "</woord>";
    }
    xml += "</lijst><lijst naam='klein'><woord>k</woord></lijst></niveau></w>";
    ProgramFixture fixture;
    fixture.writeWordFile(xml);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    QCOMPARE(program.library().current().wordCount(), 1000);
    // The words are numbered from 1, so index 999 holds "w1000", the last one taken.
    QCOMPARE(program.library().current().words().at(999), QStringLiteral("w1000"));
    QCOMPARE(ui.Label8->text(), QStringLiteral("Aantal: 1000"));
    // The editor keeps every word, so saving the list loses none.
    QCOMPARE(ui.mWords->toPlainText().split(QLatin1Char('\n')).size(), 1003);
    const QStringList warnings = fixture.messages.texts(Messages::Kind::Warning);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.constFirst().contains(QStringLiteral("groot")) &&
                 warnings.constFirst().contains(QStringLiteral("1003")),
             qPrintable(warnings.constFirst()));

    // Loading it again later tells the user nothing new.
    userSelects(ui.lbLijst, 1);
    // The step over "klein" is needed, because choosing "groot" while it is loaded would load
    // nothing and prove nothing about the warning.
    userSelects(ui.lbLijst, 0);
    QCOMPARE(fixture.messages.texts(Messages::Kind::Warning).size(), 1);
    QCOMPARE(program.library().current().wordCount(), 1000);
}

// The test class is declared in this source file, so the output of moc has to be included here for
// its slots to be found.
QTEST_MAIN(TestWordLevels)
#include "tst_wordlevels.moc"
