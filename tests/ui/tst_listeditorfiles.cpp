// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The list editor and text files: importing a word list into the memo, exporting the memo's words,
// and pasting one line of words.

#include "controls.h"
#include "core/displaysettings.h"
#include "core/wordlibrary.h"
#include "testsupport.h"
#include "ui/listbox.h"
#include "ui/listeditorpage.h"
#include "ui/mainwindow.h"
#include "ui/program.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDomDocument>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <memory>

namespace {

const QByteArray EditorLibrary = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<zorbelin>
  <niveau naam="Niveau 1">
    <lijst naam="Week 1" soort="mkm"><woord>kam</woord><woord>pot</woord><woord>de kat</woord></lijst>
    <lijst naam="Dieren"><woord>aap</woord><woord>beer</woord></lijst>
  </niveau>
</zorbelin>
)xml";

const QString WordFile = QStringLiteral("zorbelin.xml");

ListEditorPage *listEditor(const MainWindowControls &ui)
{
    auto *page = ui.listEditor;
    if (!page) {
        qFatal("the main window has no list editor");
    }
    return page;
}

// The lists of the first level in the word data file, as "name: words".
QStringList listsInFile(const QByteArray &xml)
{
    QDomDocument doc;
    if (!doc.setContent(xml)) {
        return {QStringLiteral("not well-formed")};
    }
    QStringList lists;
    for (QDomElement list = doc.documentElement().firstChildElement().firstChildElement(); !list.isNull();
         list = list.nextSiblingElement()) {
        QStringList words;
        for (QDomElement w = list.firstChildElement(); !w.isNull(); w = w.nextSiblingElement()) {
            words.append(w.text());
        }
        lists.append(list.attribute(QStringLiteral("naam")) + QStringLiteral(": ") + words.join(u','));
    }
    return lists;
}

} // namespace

class TestListEditorFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void importGoesIntoANewList();
    void refusedImportLeavesTheMemo_data();
    void refusedImportLeavesTheMemo();
    void exportWritesTheMemosWords();
    void fileDialogsOpenInTheFolderUsedLast();
    void pasteOneLineOfWords_data();
    void pasteOneLineOfWords();
};

void TestListEditorFiles::importGoesIntoANewList()
{
    ProgramFixture fixture;
    fixture.writeWordFile(EditorLibrary);
    // Latin-1, with CRLF, semicolons, commas and a quoted cell.
    fixture.writeFile(QStringLiteral("import/dieren.csv"), "vis;ree\xEBn\r\nuil, \"egel\"\r\n");
    // A file named as a list of the level.
    fixture.writeFile(QStringLiteral("import/Week 1.txt"), "mus\nuil\n");
    const QString path = QDir(fixture.dir()).filePath(QStringLiteral("import/dieren.csv"));
    const QString imported = QStringLiteral("vis\nreeën\nuil\negel");
    {
        Program &program = fixture.start();
        const MainWindowControls ui(program.mainWindow());
        listEditor(ui)->importFile(path);

        QCOMPARE(ui.mWords->toPlainText(), imported);
        QCOMPARE(shownText(ui.Label7->text()), QStringLiteral("Woorden:(4):"));
        // A new list named after the file, without a kind; the list in force and the file are as
        // they were.
        QCOMPARE(ui.eLijst->text(), QStringLiteral("dieren"));
        QCOMPARE(ui.eSoort->text(), QString());
        QVERIFY(listEditor(ui)->showsNewList());
        QCOMPARE(program.library().current().listName(), QStringLiteral("Week 1"));
        QCOMPARE(program.library().current().wordCount(), 3);
        QCOMPARE(fixture.readFile(WordFile), EditorLibrary);
        QVERIFY(fixture.messages.entries.isEmpty());
    }
    // Closed without a save (asked, and not saved), the file is untouched.
    fixture.messages.answerSaveQuestions(Messages::SaveAnswer::Discard);
    fixture.close();
    QCOMPARE(fixture.messages.texts(Messages::Kind::SaveQuestion),
             QStringList{QStringLiteral("De lijst \"dieren\" is gewijzigd. Wil je de wijzigingen opslaan?")});
    QCOMPARE(fixture.readFile(WordFile), EditorLibrary);
    fixture.messages.clear();

    // Renamed by the teacher and saved: a list after the level's lists, the others as they were.
    Program &again = fixture.start();
    const MainWindowControls ui(again.mainWindow());
    QCOMPARE(ui.mWords->toPlainText(), QStringLiteral("kam\npot\nde kat"));
    listEditor(ui)->importFile(path);
    ui.eLijst->setText(QStringLiteral("boerderij"));
    ui.btSave->click();
    QVERIFY(fixture.messages.entries.isEmpty());
    QCOMPARE(listsInFile(fixture.readFile(WordFile)),
             (QStringList{"Week 1: kam,pot,de kat", "Dieren: aap,beer", "boerderij: vis,reeën,uil,egel"}));
    QCOMPARE(again.library().current().listName(), QStringLiteral("boerderij"));
    QCOMPARE(again.library().current().wordCount(), 4);
    QCOMPARE(ui.lbLijst->selectedRow(), 2);
    QVERIFY(!listEditor(ui)->showsNewList());

    // A file named as a list of the level: its save replaces nothing, and says why.
    const QByteArray before = fixture.readFile(WordFile);
    listEditor(ui)->importFile(QDir(fixture.dir()).filePath(QStringLiteral("import/Week 1.txt")));
    QVERIFY(fixture.messages.entries.isEmpty());
    QCOMPARE(ui.eLijst->text(), QStringLiteral("Week 1"));
    ui.btSave->click();
    QCOMPARE(fixture.messages.texts(Messages::Kind::Error),
             QStringList{
                 QStringLiteral("Dit niveau heeft al een lijst \"Week 1\". Een nieuwe lijst vervangt nooit "
                                "een andere: geef hem een andere naam, of kies de lijst \"Week 1\" om "
                                "die te wijzigen.")});
    QCOMPARE(fixture.readFile(WordFile), before);
    QCOMPARE(ui.mWords->toPlainText(), QStringLiteral("mus\nuil"));
    QVERIFY(listEditor(ui)->showsNewList());
}

void TestListEditorFiles::refusedImportLeavesTheMemo_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<QString>("message");    // its start, %1 the file

    QTest::addRow("binary data")
        << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
        << "Het bestand %1 kan niet worden geïmporteerd:\nhet bevat binaire gegevens en "
           "geen tekst.";
    QTest::addRow("no words") << QByteArray(" ;\r\n")
                              << "Het bestand %1 kan niet worden geïmporteerd:\ner "
                                 "staan geen woorden in.";
    QTest::addRow("missing") << QByteArray() << "Het bestand %1 kan niet worden gelezen:\n";
}

void TestListEditorFiles::refusedImportLeavesTheMemo()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    ProgramFixture fixture;
    fixture.writeWordFile(EditorLibrary);
    if (!content.isNull()) {
        fixture.writeFile(QStringLiteral("lijst.txt"), content);
    }
    const QString path = QDir(fixture.dir()).filePath(QStringLiteral("lijst.txt"));
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    ui.mWords->setPlainText(QStringLiteral("kam\npot\nvis"));

    listEditor(ui)->importFile(path);

    QCOMPARE(fixture.messages.entries.size(), 1);
    QCOMPARE(fixture.messages.entries.first().first, Messages::Kind::Error);
    const QString text = fixture.messages.entries.first().second;
    QVERIFY2(text.startsWith(message.arg(QDir::toNativeSeparators(path))), qPrintable(text));
    QCOMPARE(ui.mWords->toPlainText(), QStringLiteral("kam\npot\nvis"));
    QCOMPARE(ui.eLijst->text(), QStringLiteral("Week 1"));
    QVERIFY(!listEditor(ui)->showsNewList());
    QCOMPARE(fixture.readFile(WordFile), EditorLibrary);
}

void TestListEditorFiles::exportWritesTheMemosWords()
{
    ProgramFixture fixture;
    fixture.writeWordFile(EditorLibrary);
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    ListEditorPage *page = listEditor(ui);
    QVERIFY(!ui.btExport->text().isEmpty() && !ui.btImport->text().isEmpty());

    // What the memo shows, unsaved, blank lines and blanks around the words left out.
    ui.mWords->setPlainText(QStringLiteral("kam\n\n  pot \nde kat\nreeën\n"));
    const QString path = QDir(fixture.dir()).filePath(QStringLiteral("export/Week 1.txt"));
    page->exportFile(path);
    // It says where it wrote.
    QCOMPARE(fixture.messages.entries.size(), 1);
    QCOMPARE(
        fixture.messages.texts(Messages::Kind::Information),
        QStringList{
            QStringLiteral("De woorden staan nu in het bestand %1.").arg(QDir::toNativeSeparators(path))});
    fixture.messages.clear();
    QCOMPARE(fixture.readFile(QStringLiteral("export/Week 1.txt")),
             QByteArray("kam\npot\nde kat\nree\xC3\xABn\n"));
    QCOMPARE(fixture.readFile(WordFile), EditorLibrary);

    // Read back into an empty memo.
    ui.mWords->clear();
    fixture.messages.answerSaveQuestions(Messages::SaveAnswer::Discard);
    page->importFile(path);
    fixture.messages.clear();
    QCOMPARE(ui.mWords->toPlainText(), QStringLiteral("kam\npot\nde kat\nreeën"));

    // Into a folder that cannot be made, since a file has its name: told, naming file and reason.
    fixture.writeFile(QStringLiteral("bezet"), "oud\n");
    const QString blocked = QDir(fixture.dir()).filePath(QStringLiteral("bezet/Week 1.txt"));
    page->exportFile(blocked);
    QCOMPARE(fixture.messages.entries.size(), 1);
    QCOMPARE(fixture.messages.entries.first().first, Messages::Kind::Error);
    QCOMPARE(fixture.messages.entries.first().second,
             QStringLiteral("Het bestand %1 kan niet worden opgeslagen:\nDe map %2 kon niet worden gemaakt.")
                 .arg(QDir::toNativeSeparators(blocked),
                      QDir::toNativeSeparators(QDir(fixture.dir()).filePath(QStringLiteral("bezet")))));
    QCOMPARE(fixture.readFile(QStringLiteral("bezet")), QByteArray("oud\n"));
}

void TestListEditorFiles::fileDialogsOpenInTheFolderUsedLast()
{
    ProgramFixture fixture;
    fixture.writeWordFile(EditorLibrary);
    // A folder that is gone, as on a USB stick taken out.
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"),
                      "<zorbelin><lijstenMap>" +
                          QDir(fixture.dir()).filePath(QStringLiteral("weg")).toUtf8() +
                          "</lijstenMap></zorbelin>");
    fixture.writeFile(QStringLiteral("lijsten/dieren.txt"), "mus\nuil\n");
    const QString lists = QDir(fixture.dir()).filePath(QStringLiteral("lijsten"));
    const QString exported = QDir(fixture.dir()).filePath(QStringLiteral("uit/vogels.txt"));
    QVERIFY(QDir(fixture.dir()).mkpath(QStringLiteral("uit")));

    // Answers the file dialog that opens: notes the folder it shows, then chooses path (or
    // cancels, for an empty path). A box that comes up over it is closed, and a dialog that stays
    // is cancelled, so that a failure never hangs the test.
    QString shownFolder;
    const auto answerDialog = [&](const QString &path) {
        shownFolder.clear();
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&shownFolder, poll, path] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog) {
                if (modal) {
                    modal->close();
                }
                return;
            }
            if (!shownFolder.isEmpty()) {
                return; // answered already; the dialog is in the middle of taking the answer
            }
            shownFolder = dialog->directory().absolutePath();
            if (!path.isEmpty()) {
                // As the user does: goes to the folder, types the name, presses Open or Save.
                // (selectFile() leaves the name field alone while it has the focus, which it may have
                // by now: the name is typed into the field itself.)
                dialog->setDirectory(QFileInfo(path).absolutePath());
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(QFileInfo(path).fileName());
                static_cast<QDialog *>(dialog)->accept();
            }
            if (dialog->isVisible()) {
                dialog->reject();
            }
            poll->stop();
            poll->deleteLater();
        });
        poll->start(20);
    };

    {
        Program &program = fixture.start();
        const MainWindowControls ui(program.mainWindow());
        program.mainWindow()->show();

        // The folder kept is gone: the home folder. The folder chosen is kept.
        answerDialog(QDir(lists).filePath(QStringLiteral("dieren.txt")));
        ui.btImport->click();
        QCOMPARE(shownFolder, QDir::homePath());
        QCOMPARE(ui.eLijst->text(), QStringLiteral("dieren"));
        QCOMPARE(program.settings().listFolder(), lists);

        // The export opens there, and keeps its own folder.
        ui.eLijst->setText(QStringLiteral("vogels"));
        answerDialog(exported);
        ui.btExport->click();
        QCOMPARE(shownFolder, lists);
        QCOMPARE(fixture.readFile(QStringLiteral("uit/vogels.txt")), QByteArray("mus\nuil\n"));
        QCOMPARE(fixture.messages.texts(Messages::Kind::Information),
                 QStringList{QStringLiteral("De woorden staan nu in het bestand %1.")
                                 .arg(QDir::toNativeSeparators(exported))});
        fixture.messages.answerSaveQuestions(Messages::SaveAnswer::Discard);
        fixture.close();
    }

    // Kept between runs.
    QVERIFY(fixture.readFile(QStringLiteral("appdata/zorbelin.xml"))
                .contains("<lijstenMap>" + QFileInfo(exported).absolutePath().toUtf8() + "</lijstenMap>"));
    Program &again = fixture.start();
    again.mainWindow()->show();
    answerDialog(QString());
    MainWindowControls(again.mainWindow()).btImport->click();
    QCOMPARE(shownFolder, QFileInfo(exported).absolutePath());
}

void TestListEditorFiles::pasteOneLineOfWords_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<int>("cursor");   // where in the memo the paste goes
    QTest::addColumn<int>("selected"); // how many characters from there it replaces
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question"); // empty when none is asked
    QTest::addColumn<QString>("after");

    const QString three = QStringLiteral(
        "De geplakte tekst bevat 3 woorden op één regel. Elk woord op een eigen regel zetten?");
    const QString two = QString(three).replace(QLatin1Char('3'), QLatin1Char('2'));

    QTest::addRow("split into an empty memo")
        << "" << 0 << 0 << "kam, pot; de kat" << true << three << "kam\npot\nde kat";
    QTest::addRow("pasted as it is") << "" << 0 << 0 << "kam, pot; de kat" << false << three
                                     << "kam, pot; de kat";
    QTest::addRow("split at the end of a line")
        << "aap" << 3 << 0 << "kam,pot" << true << two << "aap\nkam\npot";
    QTest::addRow("split inside a line, a spreadsheet row") << "aapnoot" << 3 << 0 << "kam\tpot\r\n"
                                                            << true << two << "aap\nkam\npot\nnoot";
    QTest::addRow("split onto an empty line")
        << "aap\n\nnoot" << 4 << 0 << "kam;pot" << true << two << "aap\nkam\npot\nnoot";
    QTest::addRow("split over the whole memo selected")
        << "aap\nnoot" << 0 << 8 << "kam, pot" << true << two << "kam\npot";
    QTest::addRow("one word: no question") << "" << 0 << 0 << "kam," << true << ""
                                           << "kam,";
    QTest::addRow("several lines: no question") << "aap" << 3 << 0 << "\nkam, pot\nvis" << true << ""
                                                << "aap\nkam, pot\nvis";
}

void TestListEditorFiles::pasteOneLineOfWords()
{
    QFETCH(QString, memo);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    QFETCH(QString, pasted);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    QFETCH(QString, after);

    ProgramFixture fixture;
    fixture.writeWordFile(EditorLibrary);
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    ui.mWords->setPlainText(memo);
    QTextCursor place(ui.mWords->document());
    place.setPosition(cursor);
    place.setPosition(cursor + selected, QTextCursor::KeepAnchor);
    ui.mWords->setTextCursor(place);
    fixture.messages.answerQuestions(answer);

    QGuiApplication::clipboard()->setText(pasted);
    QCOMPARE(QGuiApplication::clipboard()->text(), pasted);
    ui.mWords->setFocus();
    QTest::keyClick(ui.mWords, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(ui.mWords->toPlainText(), after);
    if (question.isEmpty()) {
        QVERIFY(fixture.messages.entries.isEmpty());
    } else {
        QCOMPARE(fixture.messages.entries.size(), 1);
        QCOMPARE(fixture.messages.entries.first().first, Messages::Kind::Question);
        QCOMPARE(fixture.messages.entries.first().second, question);
    }
    // Either way one step to undo.
    ui.mWords->undo();
    QCOMPARE(ui.mWords->toPlainText(), memo);
    QCOMPARE(fixture.readFile(WordFile), EditorLibrary);
}

QTEST_MAIN(TestListEditorFiles)
#include "tst_listeditorfiles.moc"
