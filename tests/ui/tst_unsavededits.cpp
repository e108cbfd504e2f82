// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The list editor never throws edits away unasked: whatever replaces its fields or acts on the list
// in force asks first whether to save them, and Save, Discard and Cancel each do what they say.

#include "controls.h"
#include "core/trainingengine.h"
#include "core/wordlibrary.h"
#include "testsupport.h"
#include "ui/listbox.h"
#include "ui/listeditorpage.h"
#include "ui/mainwindow.h"
#include "ui/program.h"
#include "ui/wordwindow.h"

#include <QApplication>
#include <QDate>
#include <QDomDocument>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// Drives the whole program with an unsaved edit in the list editor, then compares the questions
// recorded, the word file on disk, the list in force and the editor's fields. Two table-driven
// tests do most of the work: one crosses the actions with the three answers, the other types into
// one field and sees whether a question follows. An answer is set before the action runs, because
// the question comes up in the middle of it. The last two tests cover a save that shifts the rows
// of the list box, and the real message box. Row numbers and expected texts rely on the order of
// lists and words below.
const QByteArray WordFile = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<zorbelin>
  <niveau naam="Niveau 1">
    <lijst naam="Week 1" soort="mkm"><woord>kam</woord><woord>pot</woord><woord>de kat</woord></lijst>
    <lijst naam="Dieren"><woord>aap</woord><woord>beer</woord></lijst>
    <lijst naam="Vogels"><woord>mus</woord></lijst>
  </niveau>
  <niveau naam="Niveau 2"><lijst naam="Les"><woord>een</woord></lijst></niveau>
</zorbelin>
)xml";

// Compared whole, so a change of wording shows up here too. whichEditsAsk() swaps the name in it
// for what stands in the name field.
const QString Question = QStringLiteral("De lijst \"Week 1\" is gewijzigd. Wil je de wijzigingen opslaan?");

// Selects a row as the user does: the selection changes and the box's handler runs.
void userSelects(ListBox *box, int row)
{
    box->selectRow(row);
    // Emitted by hand, as a selection made by code is not the user's. The tests check the outcome
    // straight after this call, so the handler must have finished by the time it returns.
    Q_EMIT box->userSelected();
}

// Clicks an entry of a box with the mouse.
void userClicks(ListBox *box, int row)
{
    // Item views take mouse events on their viewport, and visualItemRect() gives viewport
    // coordinates, so both must use the viewport and not the box itself.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(row)).center());
}

// Every list of the word file, as "level/list: words".
QStringList listsInFile(const QByteArray &xml)
{
    QDomDocument doc;
    // An unreadable file gives one entry that equals no expected list, so the comparison fails
    // with the reason in its output.
    if (!doc.setContent(xml)) {
        return {QStringLiteral("not well-formed")};
    }
    QStringList lists;
    // Tag names are not looked at: children of the root count as levels, their children as lists,
    // and theirs as words. File order is kept, which lets the tests address entries by index:
    // WordFile gives "Niveau 1/Week 1: kam,pot,de kat" at 0 and "Niveau 2/Les: een" at 3.
    for (QDomElement level = doc.documentElement().firstChildElement(); !level.isNull();
         level = level.nextSiblingElement()) {
        for (QDomElement list = level.firstChildElement(); !list.isNull(); list = list.nextSiblingElement()) {
            QStringList words;
            for (QDomElement w = list.firstChildElement(); !w.isNull(); w = w.nextSiblingElement()) {
                words.append(w.text());
            }
            lists.append(level.attribute(QStringLiteral("naam")) + QLatin1Char('/') +
                         list.attribute(QStringLiteral("naam")) + QStringLiteral(": ") + words.join(u','));
        }
    }
    return lists;
}

// Worked out before main() runs. It must stay below WordFile, since objects in one source file are
// initialised in the order they are defined.
const QStringList ListsBefore = listsInFile(WordFile);

// The lists of the file with Week 1 holding the word typed in the tests, and the lists added.
QStringList listsWithTheEdit(const QStringList &added = {})
{
    QStringList lists = ListsBefore;
    lists[0] = QStringLiteral("Niveau 1/Week 1: kam,pot,de kat,vis");
    for (const QString &list : added) {
        // Index 3 lies just after Vogels, the last list of Niveau 1, and before Les of Niveau 2,
        // so an added list is expected at the end of the first level. The callers pass one list at
        // most.
        lists.insert(3, list);
    }
    return lists;
}

// Steps the engine by direct calls instead of waiting for real time to pass. The cap of 2000 ticks
// turns a training that does not end into a failed check rather than a hanging test. QVERIFY
// returns from the function it stands in, so helpers that use it must return void.
void tickToEnd(Program &program)
{
    for (int i = 0; i < 2000 && program.engine().isRunning(); ++i) {
        program.engine().tick();
    }
    QVERIFY(!program.engine().isRunning());
}

// A training of Week 1 with its second word, pot, marked missed, ended with its summary.
void trainingWithAMissedWord(Program &program)
{
    // isVisible() is true for the summary panel only when the window around it is shown too, so
    // the window has to be opened for the last check to hold.
    program.wordWindow()->show();
    program.engine().start();
    // markMissed() takes no word, so the engine has to be showing pot at the moment of the call.
    // If pot never comes up the loop gives up after 1000 ticks.
    for (int i = 0; i < 1000 && program.engine().shownWord() != QLatin1String("pot"); ++i) {
        program.engine().tick();
    }
    program.engine().markMissed();
    tickToEnd(program);
    QVERIFY(WordWindowControls(program.wordWindow()).summaryPanel->isVisible());
}

// A word typed at the end of the memo, as the teacher types it.
void typeAWord(const MainWindowControls &ui)
{
    ui.mWords->setFocus();
    ui.mWords->moveCursor(QTextCursor::End);
    // The memo holds one word a line. Return comes first so that "de kat" is followed by a new
    // line "vis" and does not become "de katvis".
    QTest::keyClick(ui.mWords, Qt::Key_Return);
    QTest::keyClicks(ui.mWords, QStringLiteral("vis"));
}

// What a row of everyActionAsksFirst() does while the edit is unsaved. A new value needs a line in
// the table, a case that carries it out, and a look at the expectations after it, which group the
// actions by what they leave in the file and the editor.
enum class Action
{
    OtherList,
    OtherListByKey,
    OtherLevel,
    Close,
    PracticeStart,
    WordWindowStart,
    PractiseMissed,
    PractiseMostMissed,
    SaveMissed,
    NewList,
    Import,
};

// The list the missed word of trainingWithAMissedWord() is saved as.
const QString MissedName =
    QStringLiteral("Week 1 - gemist ") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
// Written in the form listsInFile() returns. The date in the name is that of the day the test
// program was started.
const QString MissedList = QStringLiteral("Niveau 1/") + MissedName + QStringLiteral(": pot");

} // namespace

// The test table stores its cells by meta type. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace, though the enum itself is inside.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Messages::SaveAnswer)

class TestUnsavedEdits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyActionAsksFirst_data();
    void everyActionAsksFirst();
    void whichEditsAsk_data();
    void whichEditsAsk();
    void savedDeletionStillChoosesTheListClicked();
    void questionBoxInTheInterfaceLanguage();
};

// Crosses 11 actions with 3 answers into 33 rows, so an action added to the first list is tried
// with Save, Discard and Cancel without further lines.
void TestUnsavedEdits::everyActionAsksFirst_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<Messages::SaveAnswer>("answer");

    const QList<std::pair<const char *, Action>> actions = {
        {"another list", Action::OtherList},
        {"another list by the keyboard", Action::OtherListByKey},
        {"another level", Action::OtherLevel},
        {"closing the program", Action::Close},
        {"the practice page's Start", Action::PracticeStart},
        {"the word window's Start", Action::WordWindowStart},
        {"the summary's training of the missed words", Action::PractiseMissed},
        {"a training of the most missed words", Action::PractiseMostMissed},
        {"saving the missed words as a list", Action::SaveMissed},
        {"a new list", Action::NewList},
        {"an import", Action::Import},
    };
    const QList<std::pair<const char *, Messages::SaveAnswer>> answers = {
        {"save", Messages::SaveAnswer::Save},
        {"discard", Messages::SaveAnswer::Discard},
        {"cancel", Messages::SaveAnswer::Cancel},
    };
    for (const auto &[actionName, action] : actions) {
        for (const auto &[answerName, answer] : answers) {
            // The name is put together printf-style, for example "a new list, cancel", and serves
            // to run that single row from the command line.
            QTest::addRow("%s, %s", actionName, answerName) << action << answer;
        }
    }
}

// Makes the edit, carries out the action, and then checks in this order: the question, the file on
// disk, the editor, and the action's own effect. A row has its own fixture and program, so nothing
// saved in one row reaches the next.
void TestUnsavedEdits::everyActionAsksFirst()
{
    QFETCH(Action, action);
    QFETCH(Messages::SaveAnswer, answer);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    MainWindow *form = program.mainWindow();
    const MainWindowControls ui(form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Both actions are buttons of a training's summary, so a training has to be run to its end
    // first. It comes before the typing, which leaves the edit still unsaved when the button is
    // clicked.
    if (action == Action::PractiseMissed || action == Action::SaveMissed) {
        trainingWithAMissedWord(program);
    }
    typeAWord(ui);
    // Shows that neither the training nor the typing has asked anything, so a question found later
    // belongs to the action.
    QVERIFY(fixture.messages.entries.isEmpty());
    fixture.messages.answerSaveQuestions(answer);

    const WordWindowControls words(program.wordWindow());
    switch (action) {
    case Action::OtherList:
        userClicks(ui.lbLijst, 1);
        break;
    case Action::OtherListByKey:
        ui.lbLijst->setFocus();
        // The selection starts on row 0, so one press of Down lands on row 1, Dieren, the same
        // list the mouse row clicks.
        QTest::keyClick(ui.lbLijst, Qt::Key_Down);
        break;
    case Action::OtherLevel:
        userClicks(ui.lbLevels, 1);
        break;
    case Action::Close:
        form->close();
        break;
    case Action::PracticeStart:
        ui.btStartStop->click();
        break;
    case Action::WordWindowStart:
        words.btStartStop->click();
        break;
    case Action::PractiseMissed:
        words.practiseMissedButton->click();
        break;
    case Action::PractiseMostMissed:
        // beer is not a word of Week 1, so finding it in the engine later proves that the
        // requested words are trained and not the list in force.
        program.practiseMostMissed({QStringLiteral("beer")});
        break;
    case Action::SaveMissed:
        words.saveMissedButton->click();
        break;
    case Action::NewList:
        ui.newListButton->click();
        break;
    case Action::Import:
        // The file's base name matters: the editor is expected to show "dieren" as the name of the
        // new list.
        fixture.writeFile(QStringLiteral("dieren.txt"), "vis\nuil\n");
        ui.listEditor
            ->importFile(fixture.dir() + QStringLiteral("/dieren.txt"));
        break;
    }

    // The whole list is compared, so a second question from a later step of the same action fails
    // the row just as a missing one does.
    QCOMPARE(fixture.messages.texts(Messages::Kind::SaveQuestion), QStringList{Question});
    QCOMPARE(fixture.messages.texts(Messages::Kind::Error), QStringList());
    // Read back from disk rather than from the library, so a save that only changed memory would
    // be noticed.
    const QStringList lists = listsInFile(fixture.readFile(QStringLiteral("zorbelin.xml")));
    const bool goesOn = answer != Messages::SaveAnswer::Cancel;
    // Save writes the edit whatever the action was; saving the missed words then adds their list
    // besides.
    if (answer == Messages::SaveAnswer::Save) {
        QCOMPARE(lists,
                 listsWithTheEdit(action == Action::SaveMissed ? QStringList{MissedList} : QStringList()));
    } else if (action == Action::SaveMissed && goesOn) {
        // The edit is discarded but the action still goes on: the missed words are written as a
        // list while Week 1 keeps its three words.
        QStringList withMissed = ListsBefore;
        withMissed.insert(3, MissedList);
        QCOMPARE(lists, withMissed);
    } else {
        // Left here are the cancelled rows, and the discarded ones of the other actions. A new
        // list or an import writes nothing by itself.
        QCOMPARE(lists, ListsBefore);
    }

    // What the editor shows: the edit when cancelled, else the list in force.
    const WordLibrary &library = program.library();
    // After Cancel the rows must be back at 0 as well: a box that marked the entry clicked while
    // the old list stayed loaded would mislead the user.
    if (!goesOn) {
        QCOMPARE(ui.mWords->toPlainText(), QStringLiteral("kam\npot\nde kat\nvis"));
        QCOMPARE(library.current().listName(), QStringLiteral("Week 1"));
        QCOMPARE(library.current().levelName(), QStringLiteral("Niveau 1"));
        QCOMPARE(ui.lbLevels->selectedRow(), 0);
        QCOMPARE(ui.lbLijst->selectedRow(), 0);
    } else if (action == Action::NewList || action == Action::Import) {
        // A new list, and the list in force stays what a training trains.
        QCOMPARE(ui.eLijst->text(), action == Action::Import ? QStringLiteral("dieren") : QString());
        QCOMPARE(ui.mWords->toPlainText(), action == Action::Import ? QStringLiteral("vis\nuil") : QString());
        QVERIFY(ui.listEditor->showsNewList());
        QCOMPARE(library.current().listName(), QStringLiteral("Week 1"));
    } else {
        // Compared with the library and not with fixed texts, because the list in force differs by
        // action: Dieren for one, a list of Niveau 2 for another.
        QCOMPARE(ui.eLijst->text(), library.current().listName());
        QCOMPARE(ui.mWords->toPlainText(), library.current().words().join(u'\n'));
    }

    switch (action) {
    case Action::OtherList:
    case Action::OtherListByKey:
        QCOMPARE(library.current().listName(), goesOn ? QStringLiteral("Dieren") : QStringLiteral("Week 1"));
        QCOMPARE(ui.lbLijst->selectedRow(), goesOn ? 1 : 0);
        break;
    case Action::OtherLevel:
        QCOMPARE(library.current().levelName(),
                 goesOn ? QStringLiteral("Niveau 2") : QStringLiteral("Niveau 1"));
        QCOMPARE(ui.lbLevels->selectedRow(), goesOn ? 1 : 0);
        break;
    case Action::Close:
        // The window closes only when the user lets the action go on; Cancel has to keep it open.
        QCOMPARE(form->isVisible(), !goesOn);
        break;
    case Action::PracticeStart:
    case Action::WordWindowStart:
        QCOMPARE(program.engine().isRunning(), goesOn);
        // A training of the list as saved, or as it was loaded.
        if (goesOn) {
            // Week 1 has three words in the file, and the saved vis makes four. A count of four
            // after Discard would mean that the training took its words from the editor.
            QCOMPARE(program.engine().wordCount(), answer == Messages::SaveAnswer::Save ? 4 : 3);
        }
        break;
    case Action::PractiseMissed:
    case Action::PractiseMostMissed:
        QCOMPARE(program.engine().isRunning(), goesOn);
        if (goesOn) {
            // pot was marked missed beforehand and beer was passed in above. Neither is the first
            // word of Week 1, so a training of the whole list would not pass for one of these.
            QCOMPARE(program.engine().wordAt(1),
                     action == Action::PractiseMissed ? QStringLiteral("pot") : QStringLiteral("beer"));
        }
        break;
    case Action::SaveMissed:
        // The editor shows the list just saved.
        QCOMPARE(ui.eLijst->text(), goesOn ? MissedName : QStringLiteral("Week 1"));
        break;
    case Action::NewList:
    case Action::Import:
        break;
    }
    // An import is left out because its words stand in the editor but in no list of the file. A
    // new list is empty and has nothing to lose.
    if (answer == Messages::SaveAnswer::Discard && action != Action::Import) {
        // Nothing unsaved is left to ask about.
        QVERIFY(!ui.listEditor->hasUnsavedEdits());
    }
}

// The rows probe where an edit begins and ends: text that differs from what is stored asks, and
// text that comes to the same after trimming, deleting or retyping does not.
void TestUnsavedEdits::whichEditsAsk_data()
{
    QTest::addColumn<QString>("field"); // eLijst, eSoort, mWords, splitEdit or pronunciationEdit
    QTest::addColumn<QString>("typed"); // after the field's text; "\b" deletes a character
    QTest::addColumn<bool>("asks");

    QTest::addRow("untouched") << "mWords"
                               << "" << false;
    QTest::addRow("a word typed") << "mWords"
                                  << "\nvis" << true;
    // Leaves "de ka" as the last word.
    QTest::addRow("a letter deleted") << "mWords"
                                      << "\b" << true;
    // Four deletions for four characters: s, i, v and the line break before them. The text is then
    // what was loaded, so it is the content that counts and not the fact of typing.
    QTest::addRow("a word typed and deleted again") << "mWords"
                                                    << "\nvis\b\b\b\b" << false;
    QTest::addRow("blank lines and blanks, which a save leaves out") << "mWords"
                                                                     << "\n\n  \n " << false;
    // The name becomes "Week 1b", and the question is expected to carry that name.
    QTest::addRow("the name changed") << "eLijst"
                                      << "b" << true;
    QTest::addRow("blanks after the name") << "eLijst"
                                           << "  " << false;
    QTest::addRow("the kind changed") << "eSoort"
                                      << "\b" << true;
    // The split field holds the split of the cursor's word, kam: "k|a|m".
    QTest::addRow("a split of one's own") << "splitEdit"
                                          << "\b\bm\n"
                                          << true;
    // Leaves "k|am" in the field without Return. Text still waiting in the field has to count as
    // an edit too, or it would be lost without a question.
    QTest::addRow("a split of one's own, not yet taken") << "splitEdit"
                                                         << "\b\bm" << true;
    // "k|ax" spells kax and not kam, so it cannot be a split of this word, and after Return
    // nothing is left to save.
    QTest::addRow("a split refused") << "splitEdit"
                                     << "\b\bx\n"
                                     << false;
    // Deleting "|m" and typing it again gives "k|a|m", the split the program works out by itself,
    // so there is nothing of one's own to keep.
    QTest::addRow("the computed split written again") << "splitEdit"
                                                      << "\b\b|m\n"
                                                      << false;
    // The pronunciation field holds kam's, empty: it has none.
    QTest::addRow("a pronunciation written") << "pronunciationEdit"
                                             << "kahm\n"
                                             << true;
    QTest::addRow("a pronunciation written, not yet taken") << "pronunciationEdit"
                                                            << "kahm" << true;
    // The four letters are deleted before Return, and an empty pronunciation is the same as having
    // none.
    QTest::addRow("a pronunciation written and deleted again") << "pronunciationEdit"
                                                               << "kahm\b\b\b\b\n"
                                                               << false;
}

// Types the row's keys into one field, then picks another list and sees whether a question came
// up. A second pick, with nothing typed, must stay silent.
void TestUnsavedEdits::whichEditsAsk()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, asks);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    MainWindow *form = program.mainWindow();
    const MainWindowControls ui(form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // A field takes the keyboard focus only while it is on show, so the editing tabs are opened
    // and the editor's tab is brought to the front first.
    QTest::mouseDClick(ui.Panel1, Qt::LeftButton);
    ui.PageControl1->setCurrentWidget(ui.TabSheet2);

    // Looked up as a plain QWidget because the rows name controls of different classes; the casts
    // that follow tell the memo from the line edits.
    auto *edit = control<QWidget>(form, field.toLatin1().constData());
    edit->setFocus();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(edit)) {
        memo->moveCursor(QTextCursor::End);
    } else {
        // false moves the cursor without marking text, so the first key adds to the field instead
        // of replacing what it holds.
        qobject_cast<QLineEdit *>(edit)->end(false);
    }
    // Backspace and Return are sent as named keys, one press per character, so the field handles
    // them as it does a user's.
    for (const QChar c : typed) {
        if (c == u'\b') {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else if (c == u'\n') {
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            QTest::keyClicks(edit, QString(c));
        }
    }
    // With Discard the pick goes through in the rows that ask as well, so the checks on Dieren
    // hold for the whole table.
    fixture.messages.answerSaveQuestions(Messages::SaveAnswer::Discard);
    // The question names the list a save would write into.
    const QString question = QString(Question).replace(QStringLiteral("Week 1"), ui.eLijst->text().trimmed());
    userSelects(ui.lbLijst, 1);
    QCOMPARE(fixture.messages.texts(Messages::Kind::SaveQuestion),
             asks ? QStringList{question} : QStringList());
    QCOMPARE(program.library().current().listName(), QStringLiteral("Dieren"));
    QCOMPARE(ui.eLijst->text(), QStringLiteral("Dieren"));

    // A list shown and left alone never asks.
    fixture.messages.clear();
    userSelects(ui.lbLijst, 2);
    QVERIFY(fixture.messages.entries.isEmpty());
    QCOMPARE(ui.eLijst->text(), QStringLiteral("Vogels"));
}

void TestUnsavedEdits::savedDeletionStillChoosesTheListClicked()
{
    // Week 1 emptied (a save deletes it), then Vogels clicked: the save moves Vogels up one entry,
    // and Vogels is still the list loaded.
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    ui.mWords->selectAll();
    QTest::keyClick(ui.mWords, Qt::Key_Delete);
    QCOMPARE(ui.mWords->toPlainText(), QString());
    fixture.messages.answerSaveQuestions(Messages::SaveAnswer::Save);

    // Row 2 is Vogels among Week 1, Dieren and Vogels. Once the save has removed Week 1, two rows
    // are left, 0 and 1, so looking up row 2 again afterwards would find no list.
    userSelects(ui.lbLijst, 2);
    QCOMPARE(fixture.messages.texts(Messages::Kind::SaveQuestion), QStringList{Question});
    // mid(1) drops Week 1, the first entry; the other lists must come through the deletion
    // unchanged.
    QCOMPARE(listsInFile(fixture.readFile(QStringLiteral("zorbelin.xml"))), ListsBefore.mid(1));
    QCOMPARE(program.library().current().listName(), QStringLiteral("Vogels"));
    QCOMPARE(ui.lbLijst->selectedRow(), 1);
    QCOMPARE(ui.eLijst->text(), QStringLiteral("Vogels"));
    QCOMPARE(ui.mWords->toPlainText(), QStringLiteral("mus"));
}

// Lets the real modal box come up with German as the interface language. The call that opens it
// does not return until it is closed, so a timer has to read the box and close it from within.
void TestUnsavedEdits::questionBoxInTheInterfaceLanguage()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeShippedResources();
    // The language is put in the settings file before the program starts, as a user's earlier
    // choice would be.
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"), "<zorbelin><taal>de</taal></zorbelin>");
    Program &program = fixture.start();
    MainWindow *form = program.mainWindow();
    const MainWindowControls ui(form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    typeAWord(ui);
    // The box itself this time, not the recorder.
    Messages::setRecorder({});

    QString text;
    QStringList buttons;
    QString defaultButton;
    QTimer poll;
    // Runs in the event loop of the open box. It writes to the locals above by reference; the
    // timer is declared after them and so is destroyed first.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The first ticks may come before the box is up; they do nothing, and the next one looks
        // again 20 ms later.
        if (!box || !box->isVisible()) {
            return;
        }
        // Stopped before the box is read, so that no further tick can add the button texts a
        // second time.
        poll.stop();
        text = box->text();
        for (QAbstractButton *button : box->buttons()) {
            buttons.append(button->text());
        }
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    poll.start(20);
    userSelects(ui.lbLijst, 1);
    // Needed when no box appeared, as the timer would then still be running. The text is empty in
    // that case and the next comparison fails.
    poll.stop();

    QCOMPARE(text,
             QStringLiteral("Die Liste „Week 1“ wurde geändert. Möchten Sie die Änderungen speichern?"));
    // The order of a message box's buttons depends on the platform, so the texts are sorted before
    // they are compared.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Abbrechen", "Nicht speichern", "Speichern"}));
    QCOMPARE(defaultButton, QStringLiteral("Speichern"));
    // Esc cancels: the list and the edit stay, nothing is written.
    QCOMPARE(program.library().current().listName(), QStringLiteral("Week 1"));
    QCOMPARE(ui.lbLijst->selectedRow(), 0);
    QCOMPARE(ui.mWords->toPlainText(), QStringLiteral("kam\npot\nde kat\nvis"));
    // Compared byte for byte, so even a rewrite with the same lists in another layout would fail.
    QCOMPARE(fixture.readFile(QStringLiteral("zorbelin.xml")), WordFile);
}

// Supplies main() with a QApplication. The .moc file is included after it because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestUnsavedEdits)
#include "tst_unsavededits.moc"
