// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word finder beside the list editor: it reads its word list when first shown, finds the words
// as the teacher types, and the ticked words or a wisselrijtje go into the list editor, whose save
// writes them.

#include "controls.h"
#include "core/displaysettings.h"
#include "core/settingstable.h"
#include "core/syllablesplitter.h"
#include "core/wordlibrary.h"
#include "testsupport.h"
#include "ui/listeditorpage.h"
#include "ui/mainwindow.h"
#include "ui/program.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

const QByteArray Library = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<zorbelin>
  <niveau naam="Niveau 1">
    <lijst naam="Week 1"><woord>kam</woord></lijst>
  </niveau>
</zorbelin>
)xml";

template<typename T> T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    // The word finder is made when first shown: a test that finds its controls has it made.
    if (auto *mainWindow = qobject_cast<MainWindow *>(window); !found && mainWindow) {
        mainWindow->makeEveryPage();
        found = window->findChild<T *>(QString::fromLatin1(name));
    }
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QStringList shownWords(QListView *view)
{
    QStringList words;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        words.append(view->model()->index(row, 0).data().toString());
    return words;
}

// The lists of the first level in the word data file, as "name: words".
QStringList listsInFile(const QByteArray &xml)
{
    QDomDocument doc;
    if (!doc.setContent(xml))
        return {QStringLiteral("not well-formed")};
    QStringList lists;
    for (QDomElement list = doc.documentElement().firstChildElement().firstChildElement(); !list.isNull();
         list = list.nextSiblingElement()) {
        QStringList words;
        for (QDomElement w = list.firstChildElement(); !w.isNull(); w = w.nextSiblingElement())
            words.append(w.text());
        lists.append(list.attribute(QStringLiteral("naam")) + QStringLiteral(": ") + words.join(u','));
    }
    return lists;
}

} // namespace

class TestWordFinderPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void foundWordsGoIntoTheListEditor();
    void missingWordList();
    void taughtGroupsKeptOnALevel();
    void unitsFillTheTaughtGroups();
};

void TestWordFinderPage::foundWordsGoIntoTheListEditor()
{
    if (!QFile::exists(SyllableSplitter::dutchPatternFile()))
        QSKIP("the Dutch syllable patterns (hyphen-nl) are not installed");
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    Program &program = fixture.start();
    MainWindow *window = program.mainWindow();
    const MainWindowControls ui(window);
    program.settings().setValue(Setting::FinderWordList, QFINDTESTDATA("../core/data/woorden.txt"));

    auto *finderButton = control<QToolButton>(window, "finderButton");
    auto *page = control<QWidget>(window, "finderPage");
    auto *status = control<QLabel>(window, "finderStatus");
    auto *words = control<QListView>(window, "finderWords");
    QVERIFY(page->isHidden());
    QTest::mouseDClick(ui.Panel1, Qt::LeftButton); // the editing tabs
    ui.PageControl1->setCurrentWidget(ui.TabSheet2);
    finderButton->click();
    QVERIFY(!page->isHidden());
    // Read off the window's thread; then every plain word of the list shows.
    QTRY_COMPARE(status->text(), QStringLiteral("31 woorden gevonden"));

    // Found as the teacher types.
    QTest::keyClicks(control<QLineEdit>(window, "finderTaughtEdit"), QStringLiteral("m r i s"));
    QTRY_COMPARE(shownWords(words), (QStringList{"is", "mis"}));
    QCOMPARE(status->text(), QStringLiteral("2 woorden gevonden"));

    // Or ticked in the grid of every sound group, which shows the groups typed as ticked.
    auto *menu = control<QToolButton>(window, "finderGridButton")->menu();
    QVERIFY(QMetaObject::invokeMethod(menu, "aboutToShow"));
    QToolButton *aa = nullptr;
    for (QToolButton *tick : menu->findChildren<QToolButton *>()) {
        if (tick->text() == u"aa")
            aa = tick;
        if (tick->text() == u"r")
            QVERIFY(tick->isChecked());
    }
    QVERIFY(aa && !aa->isChecked());
    aa->click();
    QCOMPARE(control<QLineEdit>(window, "finderTaughtEdit")->text(), QStringLiteral("m r i s aa"));
    QTRY_COMPARE(shownWords(words), (QStringList{"is", "maar", "mis"}));
    aa->click();
    QTRY_COMPARE(shownWords(words), (QStringList{"is", "mis"}));

    // The ticked word as a new list, in the editor, not yet saved.
    words->model()->setData(words->model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    control<QPushButton>(window, "finderNewListButton")->click();
    auto *editor = ui.listEditor;
    QVERIFY(editor->showsNewList());
    QCOMPARE(ui.eLijst->text(), QStringLiteral("gevonden woorden"));
    QCOMPARE(ui.mWords->toPlainText(), QStringLiteral("mis"));

    // A wisselrijtje, the word first, added whole (nothing ticked) in the order shown.
    QTest::keyClicks(control<QLineEdit>(window, "finderChangesEdit"), QStringLiteral("kam"));
    QTRY_COMPARE(shownWords(words), (QStringList{"kam", "kim", "kom", "dam", "ram", "kat"}));
    control<QPushButton>(window, "finderAddButton")->click();
    QCOMPARE(ui.mWords->toPlainText(), QStringLiteral("mis\nkam\nkim\nkom\ndam\nram\nkat"));

    // The list editor's save writes them.
    ui.btSave->click();
    QVERIFY(fixture.messages.entries.isEmpty());
    QCOMPARE(listsInFile(fixture.readFile(QStringLiteral("zorbelin.xml"))),
             (QStringList{"Week 1: kam", "gevonden woorden: mis,kam,kim,kom,dam,ram,kat"}));
    QCOMPARE(program.settings().value(Setting::TaughtGroups).toString(), QStringLiteral("m r i s"));
}

void TestWordFinderPage::missingWordList()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    Program &program = fixture.start();
    MainWindow *window = program.mainWindow();
    const MainWindowControls ui(window);
    const QString missing = QDir(fixture.dir()).filePath(QStringLiteral("geen/woorden.txt"));
    program.settings().setValue(Setting::FinderWordList, missing);
    QTest::mouseDClick(ui.Panel1, Qt::LeftButton);
    ui.PageControl1->setCurrentWidget(ui.TabSheet2);
    control<QToolButton>(window, "finderButton")->click();
    auto *status = control<QLabel>(window, "finderStatus");
    QTRY_VERIFY(status->text().contains(QDir::toNativeSeparators(missing)));
    // The rest of the program goes on: the list editor still saves.
    ui.mWords->setPlainText(QStringLiteral("kam\nmis"));
    ui.btSave->click();
    QVERIFY(fixture.messages.entries.isEmpty());
    QCOMPARE(listsInFile(fixture.readFile(QStringLiteral("zorbelin.xml"))), QStringList{"Week 1: kam,mis"});
}

void TestWordFinderPage::taughtGroupsKeptOnALevel()
{
    const QByteArray twoLevels = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<zorbelin>
  <niveau naam="Groep 3a">
    <lijst naam="Week 1">
      <woord>kam</woord>
    </lijst>
  </niveau>
  <niveau naam="Groep 3b">
    <lijst naam="Week 9">
      <woord>boom</woord>
    </lijst>
  </niveau>
</zorbelin>
)xml";
    ProgramFixture fixture;
    fixture.writeWordFile(twoLevels);
    Program &program = fixture.start();
    MainWindow *window = program.mainWindow();
    auto *taught = control<QLineEdit>(window, "finderTaughtEdit");
    taught->setText(QStringLiteral("m r v i s aa p e"));
    control<QPushButton>(window, "finderKeepOnLevelButton")->click();
    QVERIFY(fixture.messages.entries.isEmpty());
    // On the level's element, where an older program passes it by; the rest of the file as it was
    // (in the form a save writes).
    QByteArray expected = twoLevels;
    expected.replace("<niveau naam=\"Groep 3a\">", "<niveau naam=\"Groep 3a\" geleerd=\"m r v i s aa p e\">");
    QCOMPARE(fixture.readFile(QStringLiteral("zorbelin.xml")), expected);

    // A level without a set of its own leaves the field as it is; the level with one brings it back.
    taught->setText(QStringLiteral("m r"));
    QVERIFY(!program.library().chooseLevel(1).failed());
    QCOMPARE(taught->text(), QStringLiteral("m r"));
    QVERIFY(!program.library().chooseLevel(0).failed());
    QCOMPARE(taught->text(), QStringLiteral("m r v i s aa p e"));

    // A character no XML file can hold (pasted with the groups) is left out, and the file is written.
    taught->setText(QStringLiteral("m r\x01 v"));
    control<QPushButton>(window, "finderKeepOnLevelButton")->click();
    QVERIFY(fixture.messages.entries.isEmpty());
    QVERIFY(!program.library().hasUnwrittenChanges());
    QVERIFY(fixture.readFile(QStringLiteral("zorbelin.xml")).contains("geleerd=\"m r v\""));
}

void TestWordFinderPage::unitsFillTheTaughtGroups()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    Program &program = fixture.start();
    MainWindow *window = program.mainWindow();
    auto *taught = control<QLineEdit>(window, "finderTaughtEdit");
    auto *unit = control<QSpinBox>(window, "finderUnitSpin");
    // The order most schools use: six units.
    QCOMPARE(unit->maximum(), 6);
    unit->setValue(2);
    QCOMPARE(taught->text(), QStringLiteral("m r v i s aa p e t ee n b oo"));
    QCOMPARE(program.settings().value(Setting::TaughtUnit).toInt(), 2);
    // A teacher's own order, a line a unit.
    program.settings().setValue(Setting::UnitOrder, QStringLiteral("kern 1: s aa m|kern 2: r oo|kern 3: p"));
    QCOMPARE(unit->maximum(), 3);
    unit->setValue(1);
    unit->setValue(2);
    QCOMPARE(taught->text(), QStringLiteral("s aa m r oo"));
}

QTEST_MAIN(TestWordFinderPage)
#include "tst_wordfinderpage.moc"
