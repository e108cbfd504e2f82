// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The list editor: the line count, saving a list into its level and writing the word data file.

#include "controls.h"
#include "core/listsaver.h"
#include "core/pacetimer.h"
#include "core/readingaids.h"
#include "core/trainingengine.h"
#include "core/worddata.h"
#include "core/wordfilewriter.h"
#include "core/wordlibrary.h"
#include "testsupport.h"
#include "ui/listbox.h"
#include "ui/listeditorpage.h"
#include "ui/mainwindow.h"
#include "ui/program.h"
#include "ui/splitcolumn.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include <unistd.h>

namespace {

// Selects a row as the user does: the selection changes and the box's handler runs.
void userSelects(ListBox *box, int row)
{
    box->selectRow(row);
    // The signal is sent by hand after the row is set, so a handler that reads the selected row
    // finds the new one. A click on a row that is selected already can be played this way too.
    Q_EMIT box->userSelected();
}

// The rows from top to bottom as the box words them: a list with a kind reads "Week 1 (mkm)", one
// without a kind just "Dieren". Comparing the whole list checks order and count along with the
// texts.
QStringList entries(const ListBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
        texts.append(box->item(i)->text());
    }
    return texts;
}

// One line per node, enough to see what a save changed: an element as name[attributes by
// name]{children}, a word element with a single text as its quoted text, a comment as <!--text-->.
QString describe(const QDomNode &node)
{
    // Comments and texts are dealt with before the node is taken as an element, because
    // toElement() gives a null element for both and their content would be lost.
    if (node.isComment()) {
        return QStringLiteral("<!--%1-->").arg(node.nodeValue());
    }
    if (node.isText()) {
        return QLatin1Char('\'') + node.nodeValue() + QLatin1Char('\'');
    }
    const QDomElement element = node.toElement();
    // The short form leaves out the word's attributes: a word kam with a pronunciation is still
    // 'kam'. Tests about splits and pronunciations therefore read the attribute itself or compare
    // the file's bytes. A word element without a child takes the long form, woord[]{}.
    if (element.nodeName() == QLatin1String("woord") && element.childNodes().size() == 1 &&
        element.firstChild().isText()) {
        return describe(element.firstChild());
    }
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i) {
        attributes.append(map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue());
    }
    // An attribute map of QDom promises no order, so the name=value texts are sorted to give one
    // fixed description. Expected strings must follow that order, such as extra, naam, soort. The
    // order in which a file is written can't be checked this way; the tests that compare written
    // text do that.
    attributes.sort();
    QStringList children;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        children.append(describe(child));
    }
    return element.nodeName() + QLatin1Char('[') + attributes.join(QLatin1Char(',')) + QStringLiteral("]{") +
           children.join(QLatin1Char(' ')) + QLatin1Char('}');
}

// One description per child instead of one long string, so that a failing comparison of two lists
// can name the index that differs. Comments and unknown elements are described too, which shows
// when a save moves or loses them.
QStringList describeChildren(const QDomElement &element)
{
    QStringList result;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        result.append(describe(child));
    }
    return result;
}

QDomDocument parse(const QByteArray &xml)
{
    QDomDocument doc;
    // By default setContent drops texts of white space alone, so the indentation of the sample
    // files gives no nodes and no entries in the descriptions. The cast accepts a plain bool as
    // well as a result object that converts to bool only explicitly.
    const bool ok = static_cast<bool>(doc.setContent(xml));
    // Bad XML doesn't stop the test here. The warning shows the text that failed, and the
    // comparison that follows finds too few nodes or none.
    if (!ok) {
        qWarning("not well-formed: %s", xml.constData());
    }
    return doc;
}

// The level used by the save table: a list with a comment and an unknown element inside, two
// lists of one name, a list without a name, and a comment and an unknown element after the lists.
const QByteArray TableLevel = R"xml(<boek>
  <niveau naam="Niveau 1">
    <lijst naam="Week 1" soort="mkm"><woord>kam</woord><!-- nog oefenen --><plaatje bron="kam.png"/><woord>pot</woord></lijst>
    <lijst naam="Les" extra="1"><woord>een</woord></lijst>
    <lijst naam="Les"><woord>twee</woord></lijst>
    <lijst soort="x"><woord>zonder naam</woord></lijst>
    <!-- einde -->
    <foto/>
  </niveau>
</boek>
)xml";

// TableLevel as describeChildren gives it. The position in this list is the position of the child
// in the level, and the helpers below and the "loaded" column of the save table count the same
// way: 0 is Week 1, 1 and 2 are the two lists named Les, 3 has no name, 4 is the comment and 5 is
// foto.
const QStringList TableBefore = {
    QStringLiteral("lijst[naam=Week 1,soort=mkm]{'kam' <!-- nog oefenen --> plaatje[bron=kam.png]{} 'pot'}"),
    QStringLiteral("lijst[extra=1,naam=Les]{'een'}"),
    QStringLiteral("lijst[naam=Les]{'twee'}"),
    QStringLiteral("lijst[soort=x]{'zonder naam'}"),
    QStringLiteral("<!-- einde -->"),
    QStringLiteral("foto[]{}"),
};

// The expected level when a save changes one list in its place. It works on a copy, so TableBefore
// stays as it is for the other rows; index must be one of the positions 0 to 5.
QStringList replaced(int index, const QString &description)
{
    QStringList result = TableBefore;
    result[index] = description;
    return result;
}

// The expected level when a save takes a list out: the children after it move up by one and
// nothing else changes.
QStringList removed(int index)
{
    QStringList result = TableBefore;
    result.removeAt(index);
    return result;
}

// The expected level when a save adds a list: it comes after foto, the last child, and not
// directly after the last list.
QStringList appended(const QString &description)
{
    return TableBefore + QStringList{description};
}

// The list loaded at the start is the first of the first level, Week 1 with three words. Dieren
// has no kind and Niveau 2 is there to stay untouched. The words stand on one line, which isn't
// how the program lays out a file, so a file still equal to this text was not written at all. The
// XML declaration must follow the opening bracket directly, since nothing may come before it.
const QByteArray EditorLibrary = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<zorbelin>
  <niveau naam="Niveau 1">
    <lijst naam="Week 1" soort="mkm"><woord>kam</woord><woord>pot</woord><woord>de kat</woord></lijst>
    <lijst naam="Dieren"><woord>aap</woord><woord>beer</woord></lijst>
  </niveau>
  <niveau naam="Niveau 2"><lijst naam="Les"><woord>een</woord></lijst></niveau>
</zorbelin>
)xml";

// The lists of a level in a word data file, described as above.
QStringList listsInFile(const QByteArray &xml, const QString &level)
{
    const QDomDocument doc = parse(xml);
    // Goes through the children of the root and takes the first one with this name; the result
    // holds all of its children, so anything beside the lists shows too.
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("naam")) == level) {
            return describeChildren(e);
        }
    }
    // A level that isn't there gives an empty list. That differs from every non-empty expectation,
    // so the caller's comparison fails.
    return {};
}

// A list whose second word carries a teacher's split.
const QByteArray SplitLibrary = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<zorbelin>
  <niveau naam="Niveau 1">
    <lijst naam="Week 1"><woord>kamer</woord><woord splitsing="m|a|a|n">maan</woord><woord>boom</woord></lijst>
    <lijst naam="Dieren"><woord>aap</woord></lijst>
  </niveau>
</zorbelin>
)xml";

// Shows the list editor, as a teacher opens it.
void showListEditor(QWidget *form, const MainWindowControls &ui)
{
    form->show();
    form->activateWindow();
    // Key clicks and focus checks need an active window, so the steps below wait for it. QVERIFY
    // leaves a function with a bare return, which is why this helper returns void.
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::mouseDClick(ui.Panel1, Qt::LeftButton);
    ui.PageControl1->setCurrentWidget(ui.TabSheet2);
    // Proves that the double click and the choice of the page together brought the editor on the
    // screen. Tests that click in the split column or look at what is visible depend on it.
    QVERIFY(ui.splitColumn->isVisible());
}

QStringList columnTexts(const MainWindowControls &ui)
{
    QStringList texts;
    for (int line = 0; line < ui.mWords->document()->blockCount(); ++line) {
        texts.append(ui.splitColumn->textOfLine(line));
    }
    return texts;
}

void putCursorOnLine(const MainWindowControls &ui, int line)
{
    // The line counts from 0 and must exist. The cursor lands at the start of the block, and the
    // fields for the split and the pronunciation follow it to the word on that line.
    ui.mWords->setTextCursor(QTextCursor(ui.mWords->document()->findBlockByNumber(line)));
}

// The "splitsing" of each word of the first list in the file; "-" for a word without one.
QStringList splitsInFile(const QByteArray &xml)
{
    QStringList splits;
    // Root, first level, first list. Null elements have no children, so a file without these gives
    // an empty result instead of a crash.
    const QDomElement list = parse(xml).documentElement().firstChildElement().firstChildElement();
    for (QDomElement w = list.firstChildElement(); !w.isNull(); w = w.nextSiblingElement()) {
        // hasAttribute tells a missing attribute from an empty one: an attribute written as ""
        // would show as an empty text and fail a comparison with "-".
        splits.append(w.hasAttribute(QStringLiteral("splitsing")) ? w.attribute(QStringLiteral("splitsing"))
                                                                  : QStringLiteral("-"));
    }
    return splits;
}

// Words with pronunciations among other attributes, laid out as the program writes a file, so that
// a save that changes nothing writes it byte for byte again.
const QByteArray PronunciationLibrary = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<zorbelin>
  <niveau naam="Niveau 1">
    <lijst naam="Week 1" soort="">
      <woord klank="2" uitspraak="kahm" splitsing="k|a|m">kam</woord>
      <woord splitsing="p|o|t" klank="1">pot</woord>
    </lijst>
  </niveau>
</zorbelin>
)xml";

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first, to supply the
// rows for the test of that name. The class holds no state: each test builds its own document or
// program, so a row can be run alone. The first tests drive ListSaver and the file writer
// directly, the others go through the controls of a running program.
class TestListEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void memoLines_data();
    void memoLines();
    void saveTable_data();
    void saveTable();
    void writtenFileKeepsEverythingElse();
    void saveKeepsTheDocumentTypeWhole();
    void textXmlCannotHoldIsNeverWritten();
    void lineCountLabel();
    void editListsAndFindThemAfterRestart();
    void saveStopsTraining();
    void saveWithoutLevel_data();
    void saveWithoutLevel();
    void failedWriteLeavesTheFile_data();
    void failedWriteLeavesTheFile();
    void moreThanThousandLines();
    void newListSavesAsANewList_data();
    void newListSavesAsANewList();
    void fromANewListBackToTheListInForce();
    void splitsFollowTheMemo();
    void speakerSaysTheWordOfTheLine();
    void teacherCorrectsASplit_data();
    void teacherCorrectsASplit();
    void teacherWritesAPronunciation_data();
    void teacherWritesAPronunciation();
    void readingProblemsToldOnTheEditor();
};

void TestListEditor::memoLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    // A line break ends a line; what follows the last break counts as a line if it isn't empty. So
    // no text gives no lines, "\n" gives one empty line, and "kam\n\n" gives "kam" and "".
    QTest::addRow("empty memo") << QString() << QStringList();
    QTest::addRow("one line") << "kam" << QStringList{"kam"};
    QTest::addRow("final line break does not count") << "kam\npot\n" << QStringList{"kam", "pot"};
    QTest::addRow("only a line break is one empty line") << "\n" << QStringList{""};
    QTest::addRow("empty and blank lines in between count")
        << "  kam \n\n  \nde kat" << QStringList{"  kam ", "", "  ", "de kat"};
    QTest::addRow("a second final line break is an empty line") << "kam\n\n" << QStringList{"kam", ""};
    // QTextDocument uses U+2029 between paragraphs and U+2028 for a break within one. Both must
    // split like "\n", and a final one adds no line either.
    QTest::addRow("paragraph and line separators of the memo")
        << QStringLiteral("kam\u2029pot\u2028de kat\u2029") << QStringList{"kam", "pot", "de kat"};
}

void TestListEditor::memoLines()
{
    QFETCH(QString, text);
    // The lines come back with their blanks, as the row with "  kam " shows. Trimming and skipping
    // blank lines is the work of ListSaver::save, because the count on the editor includes blank
    // lines.
    QTEST(ListSaver::lines(text), "lines");
}

// Each row gives the input of one save and three results: the whole level afterwards, and the name
// and kind the save reports. Together the rows fix how the target is found: the loaded list if it
// has the name typed, otherwise the first list of that name, otherwise a new one at the end.
void TestListEditor::saveTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("level");
    QTest::addColumn<QString>("savedName");
    QTest::addColumn<QString>("savedKind");
    QTest::addColumn<int>("loaded"); // the child of the level loaded in the editor; -1 for none

    QTest::addRow("replace: content and kind, place kept, comment and unknown element inside gone")
        << "Week 1"
        << "mk" << QStringList{"kam", "de kat"}
        << replaced(0, QStringLiteral("lijst[naam=Week 1,soort=mk]{'kam' 'de kat'}")) << "Week 1"
        << "mk" << -1;
    // Blanks, tabs and line ends go from both ends of the name, the kind and each line. Of the
    // five lines three are empty after that, which leaves kam and de kat. The trimmed name matches
    // Week 1, so that list is replaced and no second one is added.
    QTest::addRow("name, kind and lines trimmed; empty and blank lines skipped")
        << "  Week 1 \t"
        << "\tmk\r\n"
        << QStringList{"  kam ", "", "  ", "de kat", "\t\r"}
        << replaced(0, QStringLiteral("lijst[naam=Week 1,soort=mk]{'kam' 'de kat'}")) << "Week 1"
        << "mk" << -1;
    // The attribute stays, with an empty value: the old mkm must go, and a missing attribute could
    // take a default from a document type.
    QTest::addRow("empty kind written as an empty attribute")
        << "Week 1"
        << "  " << QStringList{"kam"} << replaced(0, QStringLiteral("lijst[naam=Week 1,soort=]{'kam'}"))
        << "Week 1"
        << "" << -1;
    // The no-break space U+00A0 stays at the end of a kind and of a word. QString::trimmed() would
    // remove it, so using that for the trimming would break this row. The two blanks inside "a  b"
    // stay as well.
    QTest::addRow("no-break spaces and inner blanks stay")
        << "Week 1" << QStringLiteral("mk\u00a0") << QStringList{QStringLiteral("de\u00a0kat\u00a0"), "a  b"}
        << replaced(0, QStringLiteral("lijst[naam=Week 1,soort=mk\u00a0]{'de\u00a0kat\u00a0' 'a  b'}"))
        << "Week 1" << QStringLiteral("mk\u00a0") << -1;
    QTest::addRow("characters an XML file cannot hold are dropped")
        << QStringLiteral("Week\u00011") << ""
        << QStringList{QStringLiteral("x\u000by"), QStringLiteral("\uffff")}
        << appended(QStringLiteral("lijst[naam=Week1,soort=]{'xy'}")) << "Week1"
        << "" << -1;
    // Saving a list without words deletes it. The name and kind are still reported as typed,
    // though no list holds them any more.
    QTest::addRow("no kept line: the list is removed") << "Week 1"
                                                       << "mkm" << QStringList() << removed(0) << "Week 1"
                                                       << "mkm" << -1;
    QTest::addRow("blank lines only: the list is removed")
        << "Week 1"
        << "mkm" << QStringList{"", "  ", "\t"} << removed(0) << "Week 1"
        << "mkm" << -1;
    QTest::addRow("new name: added after the level's last child")
        << "Nieuw"
        << "" << QStringList{"a", "b"} << appended(QStringLiteral("lijst[naam=Nieuw,soort=]{'a' 'b'}"))
        << "Nieuw"
        << "" << -1;
    // Without a word to keep, a new name leaves the level alone; an empty list element is not
    // added. The blank line " " counts as no word.
    QTest::addRow("new name without kept lines: nothing added")
        << "Nieuw"
        << "k" << QStringList{" "} << TableBefore << "Nieuw"
        << "k" << -1;
    QTest::addRow("names are case-sensitive")
        << "week 1"
        << "" << QStringList{"a"} << appended(QStringLiteral("lijst[naam=week 1,soort=]{'a'}")) << "week 1"
        << "" << -1;
    // With no list loaded the first of the two changes. It keeps its attribute extra, since a save
    // replaces the words and sets naam and soort but leaves other attributes alone.
    QTest::addRow("two lists of one name: the first changes, other attributes kept")
        << "Les"
        << "k" << QStringList{"drie"}
        << replaced(1, QStringLiteral("lijst[extra=1,naam=Les,soort=k]{'drie'}")) << "Les"
        << "k" << -1;
    QTest::addRow("two lists of one name: the first is removed") << "Les"
                                                                 << "" << QStringList() << removed(1) << "Les"
                                                                 << "" << -1;
    // The blank name trims to nothing, and a list without the attribute reads as having an empty
    // name, so the two match. The save writes naam out as empty and puts the empty kind in the
    // place of x.
    QTest::addRow("empty name: the list without a name")
        << " "
        << "" << QStringList{"x"} << replaced(3, QStringLiteral("lijst[naam=,soort=]{'x'}")) << ""
        << "" << -1;
    // Loaded is 2, the second Les. By name alone the first would be found and the teacher would
    // overwrite a list that is not on the screen; the loaded list goes first.
    QTest::addRow("two lists of one name: the loaded second one changes")
        << "Les"
        << "k" << QStringList{"drie"} << replaced(2, QStringLiteral("lijst[naam=Les,soort=k]{'drie'}"))
        << "Les"
        << "k" << 2;
    QTest::addRow("two lists of one name: the loaded second one is removed")
        << "Les"
        << "" << QStringList() << removed(2) << "Les"
        << "" << 2;
    // The loaded list is named Les and the name typed is Les 2, so the loaded one is no longer the
    // target. It stays with its word twee, and the words typed go into a new list at the end.
    QTest::addRow("loaded list saved under another name: a new list")
        << "Les 2"
        << "" << QStringList{"drie"} << appended(QStringLiteral("lijst[naam=Les 2,soort=]{'drie'}"))
        << "Les 2"
        << "" << 2;
}

void TestListEditor::saveTable()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, level);

    // Parsed anew for each row, because a save changes the tree in place and a removed list would
    // be gone for the next row.
    QDomDocument doc = parse(TableLevel);
    QDomElement niveau = doc.documentElement().firstChildElement();
    // Checks the starting point, so a difference found after the save comes from the save and not
    // from the sample or its description.
    QCOMPARE(describeChildren(niveau), TableBefore);

    QFETCH(int, loaded);
    // The index counts all children of the level, not just its lists. The element is a handle on
    // the node in the tree, not a copy, so the save can recognise it as the loaded list. A null
    // element stands for no loaded list.
    const QDomElement loadedList = loaded < 0 ? QDomElement() : niveau.childNodes().at(loaded).toElement();
    const ListSaver::SavedList saved = ListSaver::save(niveau, loadedList, name, kind, lines);

    QCOMPARE(describeChildren(niveau), level);
    QTEST(saved.name, "savedName");
    QTEST(saved.kind, "savedKind");
    QStringList words;
    // The words are read back from the saved element, to show that the list of words returned and
    // the element hold the same.
    for (QDomElement w = saved.list.firstChildElement(); !w.isNull(); w = w.nextSiblingElement()) {
        words.append(w.text());
    }
    QCOMPARE(saved.words, words);
    // The element Current refers to: in the level while it holds words, out of it once removed.
    QCOMPARE(saved.list.parentNode() == niveau, !saved.words.isEmpty());
    // This holds for a list that was removed or never added as well. In the row "new name without
    // kept lines" the element is in no level, yet it must exist and carry the name Nieuw.
    QCOMPARE(saved.list.attribute(QStringLiteral("naam")), saved.name);
}

void TestListEditor::writtenFileKeepsEverythingElse()
{
    // Latin-1 source: the é is one byte here and must come out as UTF-8 under a UTF-8 declaration.
    const QByteArray source =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\n"
        "<!DOCTYPE boek SYSTEM \"boek.dtd\">\n"
        "<!-- Woordenlijsten van groep 3 -->\n"
        "<?xml-stylesheet href=\"lijst.xsl\" type=\"text/xsl\"?>\n"
        "<boek versie=\"2\" xmlns:x=\"urn:zorbelin:extra\" taal=\"nl\">\n"
        "<niveau naam=\"Niveau 1\" x:kleur=\"rood\" id=\"n1\"><!-- begin -->\n"
        "<lijst z=\"1\" naam=\"Week 1\" b=\"2\" soort=\"mkm\" a=\"3\"><woord>k\xe9m</woord>"
        "<woord><![CDATA[a<b & c]]></woord><woord/></lijst>\n"
        "<lijst zeta=\"q\" naam=\"Dieren\" alpha=\"r\"><woord>aap</woord><!-- weg --></lijst>\n"
        "<onbekend x:y=\"1\" b=\"2\" a=\"3\">tekst met <b>opmaak</b> erin</onbekend>\n"
        "</niveau>\n"
        "<niveau naam=\"Niveau 2\"/>\n"
        "</boek>\n"
        "<!-- einde -->\n";
    QDomDocument doc = parse(source);
    // The writer is made from the bytes read, next to the tree. The expected text wants the
    // attributes in their order in the source, z naam b soort a, and an attribute map of QDom
    // doesn't promise to keep one.
    const XmlDocumentWriter writer = WordFileWriter::forSource(source);
    QDomElement niveau = doc.documentElement().firstChildElement();
    // A list that had no "soort" gets it after its own attributes; a new one gets "naam", "soort".
    ListSaver::save(niveau, QDomElement(), QStringLiteral("Dieren"), QStringLiteral("dier"),
                    {QStringLiteral("aap"), QStringLiteral("<b> & \"c\"")});
    // Dieren above was found by its name and lost the comment among its words. This name is new,
    // so the list goes after the last child, onbekend. The kind is a null string and still has to
    // come out as soort="".
    ListSaver::save(niveau, QDomElement(), QStringLiteral("Nieuw"), QString(),
                    {QStringLiteral("\u00e9\u00e9n")});

    const QByteArray written = writer.toXml(doc).value();
    // Children go on lines of their own, two blanks deeper than their parent. An element with text
    // in it stays on one line, as onbekend does, because line breaks put between its parts would
    // become part of its text.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<!DOCTYPE boek SYSTEM \"boek.dtd\">\n"
        "<!-- Woordenlijsten van groep 3 -->\n"
        "<?xml-stylesheet href=\"lijst.xsl\" type=\"text/xsl\"?>\n"
        "<boek versie=\"2\" xmlns:x=\"urn:zorbelin:extra\" taal=\"nl\">\n"
        "  <niveau naam=\"Niveau 1\" x:kleur=\"rood\" id=\"n1\">\n"
        "    <!-- begin -->\n"
        "    <lijst z=\"1\" naam=\"Week 1\" b=\"2\" soort=\"mkm\" a=\"3\">\n"
        "      <woord>k\xc3\xa9m</woord>\n"
        "      <woord><![CDATA[a<b & c]]></woord>\n"
        "      <woord/>\n"
        "    </lijst>\n"
        "    <lijst zeta=\"q\" naam=\"Dieren\" alpha=\"r\" soort=\"dier\">\n"
        "      <woord>aap</woord>\n"
        "      <woord>&lt;b&gt; &amp; &quot;c&quot;</woord>\n"
        "    </lijst>\n"
        "    <onbekend x:y=\"1\" b=\"2\" a=\"3\">tekst met <b>opmaak</b> erin</onbekend>\n"
        "    <lijst naam=\"Nieuw\" soort=\"\">\n"
        "      <woord>\xc3\xa9\xc3\xa9n</woord>\n"
        "    </lijst>\n"
        "  </niveau>\n"
        "  <niveau naam=\"Niveau 2\"/>\n"
        "</boek>\n"
        "<!-- einde -->\n";
    // Line by line, so a failure names the first line that differs.
    QCOMPARE(QString::fromUtf8(written).split(QLatin1Char('\n')),
             QString::fromUtf8(expected).split(QLatin1Char('\n')));

    // Read back, the file holds the same words, and writing it again changes nothing.
    const QDomDocument reread = parse(written);
    QCOMPARE(reread.documentElement().firstChildElement().firstChildElement().firstChildElement().text(),
             QStringLiteral("k\u00e9m"));
    // The second writer is made from the text just written, so this also checks that the UTF-8
    // declaration and the layout are stable: a save without changes gives the same bytes.
    QCOMPARE(WordFileWriter::forSource(written).toXml(reread).value(), written);
}

void TestListEditor::saveKeepsTheDocumentTypeWhole()
{
    // The internal subset declares the elements and a default kind; a save writes it back as it
    // was, and writes no default out on the lists that had none.
    const QByteArray doctype = "<!DOCTYPE zorbelin [\n"
                               "  <!ELEMENT zorbelin (niveau*)>\n"
                               "  <!ELEMENT niveau (lijst*)>\n"
                               "  <!-- een lijst zonder soort is mkm -->\n"
                               "  <!ATTLIST lijst naam CDATA #REQUIRED soort CDATA \"mkm\">\n"
                               "  <!ATTLIST woord klank CDATA #IMPLIED>\n"
                               "]>";
    ProgramFixture fixture;
    fixture.writeWordFile("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doctype +
                          "\n<zorbelin>\n  <niveau naam=\"Niveau 1\">\n"
                          "    <lijst naam=\"Week 1\"><woord>kam</woord></lijst>\n"
                          "    <lijst naam=\"Dieren\" soort=\"dier\"><woord>aap</woord></lijst>\n"
                          "  </niveau>\n</zorbelin>\n");
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    // Week 1 has no kind of its own in the file. The mkm shown comes from the default in the
    // ATTLIST line, so the program sees a value that must not be written out as if the teacher had
    // chosen it.
    QCOMPARE(entries(ui.lbLijst), (QStringList{"Week 1 (mkm)", "Dieren (dier)"}));

    // The other list is changed, so that Week 1 goes through the save untouched and any default
    // added to it would show in the file.
    userSelects(ui.lbLijst, 1);
    ui.mWords->setPlainText(QStringLiteral("aap\nbeer"));
    ui.btSave->click();
    QVERIFY(fixture.messages.entries.isEmpty());
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doctype +
                                "\n<zorbelin>\n  <niveau naam=\"Niveau 1\">\n"
                                "    <lijst naam=\"Week 1\">\n      <woord>kam</woord>\n    </lijst>\n"
                                "    <lijst naam=\"Dieren\" soort=\"dier\">\n      <woord>aap</woord>\n"
                                "      <woord>beer</woord>\n    </lijst>\n  </niveau>\n</zorbelin>\n";
    QCOMPARE(QString::fromUtf8(fixture.readFile(QStringLiteral("zorbelin.xml"))).split(QLatin1Char('\n')),
             QString::fromUtf8(expected).split(QLatin1Char('\n')));

    // Read again, the file means what it meant: Week 1 is still of kind mkm.
    fixture.close();
    // The program was closed first, so what this one shows was read from the file and isn't left
    // over in memory.
    const MainWindowControls againUi(fixture.start().mainWindow());
    QCOMPARE(entries(againUi.lbLijst), (QStringList{"Week 1 (mkm)", "Dieren (dier)"}));
}

void TestListEditor::textXmlCannotHoldIsNeverWritten()
{
    // The save drops such characters; the writer still refuses them rather than write a file that
    // could not be read back.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("woorden.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<boek/>\n");
    file.close();

    QDomDocument doc = parse("<boek><woord/></boek>");
    QDomElement woord = doc.documentElement().firstChildElement();
    // The text goes straight into the tree, past ListSaver, which would have dropped U+0001. That
    // is how the writer gets to see such a character at all.
    woord.appendChild(doc.createTextNode(QStringLiteral("a\u0001b")));
    const XmlDocumentWriter writer = WordFileWriter::forSource(QByteArray());
    QVERIFY(writer.toXml(doc).failed());
    // The failure has to come before the file is opened for writing. If write() emptied the file
    // first and then found the bad character, the comparison below would find the old content
    // gone.
    QVERIFY(writer.write(doc, path).failed());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("<boek/>\n"));
}

void TestListEditor::lineCountLabel()
{
    ProgramFixture fixture;
    fixture.writeWordFile(EditorLibrary);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    QCOMPARE(ui.eLijst->text(), QStringLiteral("Week 1"));
    QCOMPARE(ui.eSoort->text(), QStringLiteral("mkm"));
    QCOMPARE(shownText(ui.Label7->text()), QStringLiteral("Woorden:(3):"));

    // Typed by the user: a line break at the end adds an empty line that does not count yet.
    ui.mWords->moveCursor(QTextCursor::End);
    QTest::keyClick(ui.mWords, Qt::Key_Return);
    QCOMPARE(shownText(ui.Label7->text()), QStringLiteral("Woorden:(3):"));
    // The fourth line now holds a blank and therefore counts, although a save would skip it. The
    // label counts the lines as ListSaver::lines does, not the words a save would keep.
    QTest::keyClicks(ui.mWords, QStringLiteral(" "));
    QCOMPARE(shownText(ui.Label7->text()), QStringLiteral("Woorden:(4):"));

    // Four lines, of which two are blank: the label says 4, where a save would keep kam and de
    // kat.
    ui.mWords->setPlainText(QStringLiteral("  kam \n\n  \nde kat"));
    QCOMPARE(shownText(ui.Label7->text()), QStringLiteral("Woorden:(4):"));
    // An empty document still has one block, so the label can't simply take the number of blocks:
    // the count has to be 0 here.
    ui.mWords->clear();
    QCOMPARE(shownText(ui.Label7->text()), QStringLiteral("Woorden:(0):"));
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestListEditor::editListsAndFindThemAfterRestart()
{
    ProgramFixture fixture;
    fixture.writeWordFile(EditorLibrary);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    // Kept to compare with after the save. Changing the kind leaves the number of words alone, so
    // this label must stay as it is.
    const QString count = ui.Label8->text();

    // Change the kind of the loaded list.
    ui.eSoort->setText(QStringLiteral("mk"));
    ui.btSave->click();
    QVERIFY(fixture.messages.entries.isEmpty());
    // The saved list stays loaded, and it is the one highlighted.
    QCOMPARE(entries(ui.lbLijst), (QStringList{"Week 1 (mk)", "Dieren"}));
    QCOMPARE(ui.lbLijst->selectedRow(), 0);
    QCOMPARE(program.library().current().levelName(), QStringLiteral("Niveau 1"));
    // Compares the nodes themselves and not their content: after the save Current must refer to
    // the element in the library's own document. A copy would look the same, but later changes to
    // it would not reach the file.
    QCOMPARE(program.library().current().list(),
             WordData::lists(program.library().current().level()).at(0).element);
    QCOMPARE(program.library().current().listName(), QStringLiteral("Week 1"));
    QCOMPARE(program.library().current().kind(), QStringLiteral("mk"));
    QCOMPARE(program.library().current().wordCount(), 3);
    QCOMPARE(ui.eLijst->text(), QStringLiteral("Week 1"));
    QCOMPARE(ui.eSoort->text(), QStringLiteral("mk"));
    QCOMPARE(ui.mWords->toPlainText(), QStringLiteral("kam\npot\nde kat"));
    QCOMPARE(ui.Label8->text(), count);
    QByteArray file = fixture.readFile(QStringLiteral("zorbelin.xml"));
    QVERIFY2(file.startsWith(
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zorbelin>\n  <niveau naam=\"Niveau 1\">\n"),
             file.constData());
    // Dieren is still without a kind. Saving one list must not add an empty soort to its
    // neighbours.
    QCOMPARE(listsInFile(file, QStringLiteral("Niveau 1")),
             (QStringList{"lijst[naam=Week 1,soort=mk]{'kam' 'pot' 'de kat'}",
                          "lijst[naam=Dieren]{'aap' 'beer'}"}));

    // Add a list under a new name, then delete one by emptying the memo.
    ui.eLijst->setText(QStringLiteral(" Vogels "));
    ui.eSoort->clear();
    ui.mWords->setPlainText(QStringLiteral("mus\n\nmeeuw\n"));
    ui.btSave->click();
    QCOMPARE(entries(ui.lbLijst), (QStringList{"Week 1 (mk)", "Dieren", "Vogels"}));
    QCOMPARE(ui.lbLijst->selectedRow(), 2);
    QCOMPARE(program.library().current().listName(), QStringLiteral("Vogels"));
    QCOMPARE(ui.Label8->text(), QStringLiteral("Aantal: 2"));
    // Deleting the list loaded: the first list of the level is loaded and highlighted instead.
    userSelects(ui.lbLijst, 1);
    QCOMPARE(ui.eLijst->text(), QStringLiteral("Dieren"));
    // An empty memo is how a list is deleted. It happens without a question, as the check on the
    // messages at the end of this part shows.
    ui.mWords->clear();
    ui.btSave->click();
    QCOMPARE(entries(ui.lbLijst), (QStringList{"Week 1 (mk)", "Vogels"}));
    QCOMPARE(ui.lbLijst->selectedRow(), 0);
    QCOMPARE(program.library().current().listName(), QStringLiteral("Week 1"));
    QCOMPARE(ui.eLijst->text(), QStringLiteral("Week 1"));
    QCOMPARE(ui.Label8->text(), QStringLiteral("Aantal: 3"));
    QVERIFY(fixture.messages.entries.isEmpty());

    // Start again: the changes are in the file, the other level is untouched.
    fixture.close();
    file = fixture.readFile(QStringLiteral("zorbelin.xml"));
    // Read after the program has closed, so closing it may not bring back Dieren or write anything
    // else over the saved lists.
    QCOMPARE(listsInFile(file, QStringLiteral("Niveau 1")),
             (QStringList{"lijst[naam=Week 1,soort=mk]{'kam' 'pot' 'de kat'}",
                          "lijst[naam=Vogels,soort=]{'mus' 'meeuw'}"}));
    QCOMPARE(listsInFile(file, QStringLiteral("Niveau 2")), QStringList{"lijst[naam=Les]{'een'}"});
    Program &again = fixture.start();
    const MainWindowControls againUi(again.mainWindow());
    QCOMPARE(entries(againUi.lbLijst), (QStringList{"Week 1 (mk)", "Vogels"}));
    userSelects(againUi.lbLijst, 1);
    QCOMPARE(again.library().current().listName(), QStringLiteral("Vogels"));
    QCOMPARE(again.library().current().wordCount(), 2);
    QCOMPARE(againUi.mWords->toPlainText(), QStringLiteral("mus\nmeeuw"));
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestListEditor::saveStopsTraining()
{
    ProgramFixture fixture;
    fixture.writeWordFile(EditorLibrary);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    // The training is started at the engine, without the button, so the check on the button's text
    // also shows that the window follows the engine.
    program.engine().startOrStop();
    QCOMPARE(ui.btStartStop->text(), program.texts().current().text(Text::Start2));
    QVERIFY(program.engine().timer().isActive());

    ui.mWords->setPlainText(QStringLiteral("kam\npot"));
    ui.btSave->click();
    QCOMPARE(ui.btStartStop->text(), program.texts().current().text(Text::Start1));
    // The timer is checked as well as the button, because a button that says Start while the timer
    // still runs would go on showing words of a list that has changed.
    QVERIFY(!program.engine().timer().isActive());
    // Stopping the training must not get in the way of the save itself: the two words are in the
    // file and the kind is unchanged.
    QCOMPARE(
        listsInFile(fixture.readFile(QStringLiteral("zorbelin.xml")), QStringLiteral("Niveau 1")).first(),
        QStringLiteral("lijst[naam=Week 1,soort=mkm]{'kam' 'pot'}"));
}

void TestListEditor::saveWithoutLevel_data()
{
    QTest::addColumn<QByteArray>("content");
    // A null byte array stands for a file that is not there, which differs from a file that is
    // empty. The test asks isNull() for this reason, not isEmpty().
    QTest::addRow("word data file missing") << QByteArray();
    QTest::addRow("word data file not well-formed") << QByteArray("<zorbelin><niveau naam=\"A\">");
    // The list stands directly under the root. The file is well-formed, but without a level there
    // is no place to save a list in.
    QTest::addRow("no levels in the file") << QByteArray("<zorbelin><lijst naam=\"x\"/></zorbelin>");
}

void TestListEditor::saveWithoutLevel()
{
    QFETCH(QByteArray, content);
    ProgramFixture fixture;
    if (!content.isNull()) {
        fixture.writeWordFile(content);
    }
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    // Starting with such a file may give messages of its own. They are cleared, so the single
    // message counted below comes from the save.
    fixture.messages.clear();

    ui.eLijst->setText(QStringLiteral("Week 1"));
    ui.mWords->setPlainText(QStringLiteral("kam"));
    ui.btSave->click();
    QCOMPARE(fixture.messages.entries.size(), 1);
    QCOMPARE(fixture.messages.entries.first().first, Messages::Kind::Error);
    QCOMPARE(fixture.messages.entries.first().second, QStringLiteral("Geen niveau geselecteerd"));
    // A refused save must not create the missing file either, and a file that is there keeps its
    // content byte for byte, even when it can't be read as XML.
    QCOMPARE(QFile::exists(program.library().path()), !content.isNull());
    QCOMPARE(fixture.readFile(QStringLiteral("zorbelin.xml")), content.isNull() ? QByteArray() : content);
    QVERIFY(program.library().current().list().isNull());
    QCOMPARE(program.library().current().wordCount(), 0);
}

void TestListEditor::failedWriteLeavesTheFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("read-only file") << "chmod";
    QTest::addRow("immutable file") << "chattr";
    // Fails for every user, root too: the file's name leaves no room for the suffix of the save's
    // temporary file, so the new text can never take the file's place.
    QTest::addRow("no temporary file beside it") << "long name";
}

void TestListEditor::failedWriteLeavesTheFile()
{
    QFETCH(QString, how);
    // Permission bits don't stop root, so the save would succeed and the row would fail for a
    // reason that has nothing to do with the program.
    if (how == QLatin1String("chmod") && geteuid() == 0) {
        QSKIP("Root writes past permission bits; the other rows make the write fail for root too.");
    }

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("appdata")));
    // A file name of 255 characters, the most a folder entry may have.
    const QString base =
        how == QLatin1String("long name") ? QString(251, QLatin1Char('z')) : QStringLiteral("zorbelin");
    const AppPaths paths = AppPaths::forProgram(dir.filePath(base), dir.filePath(QStringLiteral("appdata")),
                                                dir.filePath(QStringLiteral("config")));
    QFile file(paths.wordFile);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    file.write(EditorLibrary);
    file.close();

    // Makes the file writable again, also when the test ends early, so the folder can be removed.
    struct Restore
    {
        QString path;
        QString how;
        void undo()
        {
            // The immutable flag goes first, because the permissions of an immutable file can't be
            // changed.
            if (how == QLatin1String("chattr")) {
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
            }
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            // The destructor calls undo() again when the test has done so already. With how empty
            // the second call leaves chattr alone and just sets the same permissions once more.
            how.clear();
        }
        ~Restore() { undo(); }
    } restore{paths.wordFile, how};

    // The log comes before the program, so that messages given while it is made and started are
    // caught too. The program is built by hand here and not by the fixture, because its paths have
    // to hold the long name.
    MessageLog messages;
    Program program(paths);
    const MainWindowControls ui(program.mainWindow());
    program.startUp();
    QVERIFY(messages.entries.isEmpty());
    const QString wordFile = program.library().path();
    QCOMPARE(wordFile, paths.wordFile);

    // The file is locked after the program has read it, so loading works normally and the save is
    // the first thing to fail. For the long name nothing needs to be done: the name itself is in
    // the way.
    if (how == QLatin1String("chmod")) {
        QVERIFY(QFile::setPermissions(wordFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (how == QLatin1String("chattr")) {
        // The result is not 0 both when the tool can't be started and when it refuses the flag;
        // either way the row can't be tested here.
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), wordFile}) != 0) {
            QSKIP("chattr +i is not available here (tool missing, or no right to set the flag).");
        }
    }
    // The names in the folder before the save. Comparing them again afterwards shows that a failed
    // save leaves no half-written file behind.
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files);

    ui.eSoort->setText(QStringLiteral("mk"));
    ui.mWords->setPlainText(QStringLiteral("kam\nnieuw"));
    ui.btSave->click();

    QCOMPARE(messages.entries.size(), 1);
    QCOMPARE(messages.entries.first().first, Messages::Kind::Error);
    const QString prefix = QStringLiteral("Het bestand %1 kan niet worden opgeslagen:\n")
                               .arg(QDir::toNativeSeparators(wordFile));
    const QString text = messages.entries.first().second;
    // The message has to give a reason after the line with the file's name, whatever its words,
    // since they depend on the system. So the test asks for more text than the prefix, not for a
    // fixed one.
    QVERIFY2(text.startsWith(prefix) && text.size() > prefix.size() + 1, qPrintable(text));
    QFile check(wordFile);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), EditorLibrary);
    check.close();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), filesBefore);

    // The change stays in memory and in Current; the level is not loaded again.
    QCOMPARE(program.library().current().levelName(), QStringLiteral("Niveau 1"));
    QCOMPARE(program.library().current().listName(), QStringLiteral("Week 1"));
    QCOMPARE(program.library().current().kind(), QStringLiteral("mk"));
    QCOMPARE(program.library().current().wordCount(), 2);
    QCOMPARE(program.library().current().words().at(0), QStringLiteral("kam"));
    QCOMPARE(program.library().current().words().at(1), QStringLiteral("nieuw"));
    // The changed list still hangs in the level in memory. That is what lets a later save write
    // it, without the teacher typing it again.
    QCOMPARE(program.library().current().list().parentNode(), program.library().current().level());
    // The list box shows the document as it is now, the saved list highlighted.
    QCOMPARE(entries(ui.lbLijst), (QStringList{"Week 1 (mk)", "Dieren"}));
    QCOMPARE(ui.lbLijst->selectedRow(), 0);
    // The change is in no file: closing the program asks whether to save it (and stays open when
    // cancelled), though the editor shows what the library holds.
    QVERIFY(program.library().hasUnwrittenChanges());
    QCOMPARE(ui.eSoort->text(), QStringLiteral("mk"));
    program.mainWindow()->show();
    messages.clear();
    // close() returns false when the window refuses to close. The editor and the library agree by
    // now, so the question can't come from comparing those two; it has to come from the change
    // that is in no file.
    QVERIFY(!program.mainWindow()->close());
    QCOMPARE(messages.texts(Messages::Kind::SaveQuestion),
             QStringList{QStringLiteral("De lijst \"Week 1\" is gewijzigd. Wil je de wijzigingen opslaan?")});
    QVERIFY(program.mainWindow()->isVisible());

    // Once the file can be written, the next save writes that change too.
    QString target = wordFile;
    // Nothing can free a name that is too long, so for this row the library is pointed at a
    // shorter name in the same folder. The other rows get their own file back.
    if (how == QLatin1String("long name")) {
        target = dir.filePath(QStringLiteral("zorbelin.xml"));
        program.library().setPath(target);
    } else {
        restore.undo();
    }
    messages.clear();
    // Another list is saved, not Week 1 again. The whole document is written, so the earlier
    // change to Week 1 must come along: the file ends up with mk and kam, nieuw as well as the new
    // list Vogels.
    ui.eLijst->setText(QStringLiteral("Vogels"));
    ui.eSoort->clear();
    ui.mWords->setPlainText(QStringLiteral("mus"));
    ui.btSave->click();
    QVERIFY(messages.entries.isEmpty());
    QVERIFY(!program.library().hasUnwrittenChanges());
    QFile after(target);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(listsInFile(after.readAll(), QStringLiteral("Niveau 1")),
             (QStringList{"lijst[naam=Week 1,soort=mk]{'kam' 'nieuw'}", "lijst[naam=Dieren]{'aap' 'beer'}",
                          "lijst[naam=Vogels,soort=]{'mus'}"}));
}

void TestListEditor::moreThanThousandLines()
{
    ProgramFixture fixture;
    fixture.writeWordFile(EditorLibrary);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    QStringList lines;
    // Numbered words, w1 to w1005, so a word that is lost or out of place can be told from its
    // neighbours. The count is five more than a training uses.
    for (int i = 1; i <= 1005; ++i) {
        lines.append(QStringLiteral("w%1").arg(i));
    }
    ui.mWords->setPlainText(lines.join(QLatin1Char('\n')));
    ui.btSave->click();

    // Every line is in the file, and the user is told once that a training uses the first 1000.
    QCOMPARE(fixture.messages.texts(Messages::Kind::Error), QStringList());
    const QStringList warnings = fixture.messages.texts(Messages::Kind::Warning);
    QCOMPARE(warnings.size(), 1);
    // The message is searched for the two numbers, not compared as a whole, so its wording may
    // change as long as it tells how many words there are and how many are used.
    QVERIFY2(warnings.first().contains(QStringLiteral("1005")) &&
                 warnings.first().contains(QStringLiteral("1000")),
             qPrintable(warnings.first()));
    const QDomDocument saved = parse(fixture.readFile(QStringLiteral("zorbelin.xml")));
    const QDomElement list = saved.documentElement().firstChildElement().firstChildElement();
    QStringList inFile;
    for (QDomElement w = list.firstChildElement(); !w.isNull(); w = w.nextSiblingElement()) {
        inFile.append(w.text());
    }
    QCOMPARE(inFile, lines);

    // Loading the list: the first 1000 for a training, all of them in the editor, no second warning.
    ui.lbLijst->selectRow(0);
    Q_EMIT ui.lbLijst->userSelected();
    QCOMPARE(program.library().current().wordCount(), 1000);
    // Index 999 is the last word of the training, w1000: the first thousand are taken in the order
    // of the file. The editor still gets all 1005, because a save from a shortened memo would cut
    // the last five from the file.
    QCOMPARE(program.library().current().words().at(999), QStringLiteral("w1000"));
    QCOMPARE(ui.mWords->toPlainText(), lines.join(QLatin1Char('\n')));
    QCOMPARE(fixture.messages.texts(Messages::Kind::Warning).size(), 1);
}

void TestListEditor::newListSavesAsANewList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal"); // empty: saved
    const QString exists =
        QStringLiteral("Dit niveau heeft al een lijst \"Dieren\". Een nieuwe lijst vervangt nooit "
                       "een andere: geef hem een andere naam, of kies de lijst \"Dieren\" om die "
                       "te wijzigen.");
    QTest::addRow("a name of its own") << "Vogels" << QString();
    QTest::addRow("the name of a list of the level") << "Dieren" << exists;
    // The name is compared after trimming, as a save would store it. Otherwise blanks around it
    // would get a second Dieren into the level.
    QTest::addRow("that name with blanks around it") << " Dieren " << exists;
    QTest::addRow("no name")
        << " "
        << "Geef de nieuwe lijst een naam: een lijst zonder naam staat niet bij de lijsten.";
}

// Runs one new list through the editor. It differs from a plain save, where typing the name of
// another list replaces that list: a list begun with the button may be added but may not take the
// place of one that exists.
void TestListEditor::newListSavesAsANewList()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    ProgramFixture fixture;
    fixture.writeWordFile(EditorLibrary);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    form.show();
    form.activateWindow();
    // A focus check means something in an active window only, hence the wait before the button is
    // pressed.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::mouseDClick(ui.Panel1, Qt::LeftButton);
    ui.PageControl1->setCurrentWidget(ui.TabSheet2);

    // Empty fields, the name first; the list in force stays, highlighted.
    ui.newListButton->click();
    QVERIFY(fixture.messages.entries.isEmpty());
    QCOMPARE(ui.eLijst->text(), QString());
    QCOMPARE(ui.eSoort->text(), QString());
    QCOMPARE(ui.mWords->toPlainText(), QString());
    QTRY_VERIFY(ui.eLijst->hasFocus());
    QCOMPARE(program.library().current().listName(), QStringLiteral("Week 1"));
    QCOMPARE(ui.lbLijst->selectedRow(), 0);

    QTest::keyClicks(ui.eLijst, name);
    QTest::keyClicks(ui.eSoort, QStringLiteral("dier"));
    ui.mWords->setPlainText(QStringLiteral("mus\nuil"));
    ui.btSave->click();

    const QByteArray file = fixture.readFile(QStringLiteral("zorbelin.xml"));
    if (!refusal.isEmpty()) {
        // Nothing written; the new list stays in the editor to be named again.
        QCOMPARE(fixture.messages.texts(Messages::Kind::Error), QStringList{refusal});
        // Still the sample in its own layout, with the words on one line. Writing the document
        // again without a change would have spread them over several lines, so this shows that no
        // write took place.
        QCOMPARE(file, EditorLibrary);
        // The name stays as typed, blanks included; the trimmed form served for the comparison
        // alone.
        QCOMPARE(ui.eLijst->text(), name);
        QCOMPARE(ui.mWords->toPlainText(), QStringLiteral("mus\nuil"));
        QVERIFY(ui.listEditor->showsNewList());
        return;
    }
    QVERIFY(fixture.messages.entries.isEmpty());
    QCOMPARE(listsInFile(file, QStringLiteral("Niveau 1")),
             (QStringList{"lijst[naam=Week 1,soort=mkm]{'kam' 'pot' 'de kat'}",
                          "lijst[naam=Dieren]{'aap' 'beer'}", "lijst[naam=Vogels,soort=dier]{'mus' 'uil'}"}));
    QCOMPARE(program.library().current().listName(), QStringLiteral("Vogels"));
    QCOMPARE(ui.lbLijst->selectedRow(), 2);
    QVERIFY(!ui.listEditor->showsNewList());
}

void TestListEditor::fromANewListBackToTheListInForce()
{
    // A click on the highlighted list leaves a new list for it, asking first when something was
    // typed there.
    ProgramFixture fixture;
    fixture.writeWordFile(EditorLibrary);
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    ui.newListButton->click();
    // Row 0 is highlighted already, so this click changes no selection. Going back to the list has
    // to hang on the click and not on a change of row.
    userSelects(ui.lbLijst, 0);
    QVERIFY(fixture.messages.entries.isEmpty());
    QCOMPARE(ui.eLijst->text(), QStringLiteral("Week 1"));
    QCOMPARE(ui.mWords->toPlainText(), QStringLiteral("kam\npot\nde kat"));

    ui.newListButton->click();
    ui.mWords->setPlainText(QStringLiteral("mus"));
    // Set before the click, because the question comes up and is answered while the click is
    // handled.
    fixture.messages.answerSaveQuestions(Messages::SaveAnswer::Discard);
    userSelects(ui.lbLijst, 0);
    QCOMPARE(fixture.messages.texts(Messages::Kind::SaveQuestion),
             QStringList{
                 QStringLiteral("De lijst \"Nieuwe lijst\" is gewijzigd. Wil je de wijzigingen opslaan?")});
    QCOMPARE(ui.eLijst->text(), QStringLiteral("Week 1"));
    QCOMPARE(ui.mWords->toPlainText(), QStringLiteral("kam\npot\nde kat"));
    // Discard drops the word mus without a write; the file is the sample, byte for byte.
    QCOMPARE(fixture.readFile(QStringLiteral("zorbelin.xml")), EditorLibrary);
}

void TestListEditor::speakerSaysTheWordOfTheLine()
{
    // The button says the word on the cursor's line as its pronunciation says, whatever the mode;
    // a save keeps the pronunciation of a word whose text stays, and the button says it still.
    ProgramFixture fixture;
    fixture.writeWordFile(R"xml(<?xml version="1.0" encoding="UTF-8"?>
<zorbelin><niveau naam="Niveau 1"><lijst naam="Week 1"><woord uitspraak="kahm">kam</woord><woord>pot</woord></lijst></niveau></zorbelin>
)xml");
    FakeSpeaker speaker;
    Program &program = fixture.start();
    program.setSpeaker(&speaker);
    const MainWindowControls ui(program.mainWindow());
    auto *button = program.mainWindow()->findChild<QToolButton *>(QStringLiteral("speakWordButton"));
    QVERIFY(button);
    showListEditor(program.mainWindow(), ui);
    QVERIFY(button->isEnabled());
    button->click();
    putCursorOnLine(ui, 1);
    button->click();
    // The first click is made without placing the cursor, so it also shows that the cursor starts
    // on the first line. kam is said as its pronunciation kahm; pot has none and is said as it is
    // written.
    QCOMPARE(speaker.log, (QStringList{"say kahm", "say pot"}));

    ui.mWords->moveCursor(QTextCursor::End);
    ui.mWords->insertPlainText(QStringLiteral("\nmus"));
    ui.btSave->click();
    QVERIFY(fixture.messages.entries.isEmpty());
    const QByteArray saved = fixture.readFile(QStringLiteral("zorbelin.xml"));
    QVERIFY2(saved.contains(R"(<woord uitspraak="kahm">kam</woord>)"), saved.constData());
    putCursorOnLine(ui, 0);
    button->click();
    QCOMPARE(speaker.log.last(), QStringLiteral("say kahm"));
    // Without a voice the line under the split says why nothing is heard, until a word is said.
    auto *message = program.mainWindow()->findChild<QLabel *>(QStringLiteral("splitMessage"));
    QVERIFY(message);
    QVERIFY(message->isHidden());
    speaker.setAvailable(false);
    // A copy of the log, so the comparison after the click shows that nothing was said, not even
    // an attempt that was logged.
    const QStringList said = speaker.log;
    button->click();
    QCOMPARE(speaker.log, said);
    QVERIFY(message->isVisibleTo(program.mainWindow()));
    QCOMPARE(message->text(), QStringLiteral("no voice"));
    speaker.setAvailable(true);
    button->click();
    QCOMPARE(speaker.log.last(), QStringLiteral("say kahm"));
    QVERIFY(message->isHidden());
    // A blank line has no word to say.
    ui.mWords->moveCursor(QTextCursor::End);
    ui.mWords->insertPlainText(QStringLiteral("\n"));
    QVERIFY(!button->isEnabled());
}

void TestListEditor::splitsFollowTheMemo()
{
    ProgramFixture fixture;
    fixture.writeWordFile(SplitLibrary);
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    showListEditor(program.mainWindow(), ui);

    // Line by line, the teacher's split winning; the field holds the split of the cursor's word.
    QCOMPARE(columnTexts(ui), (QStringList{"k|a-m|e|r", QStringLiteral("m|a|a|n \u270E"), "b|oo|m"}));
    QCOMPARE(ui.splitEdit->text(), QStringLiteral("k|a-m|e|r"));
    // The button puts the computed split back, so it is off for kamer, which has that one already,
    // and on for maan, which has a split of its own.
    QVERIFY(!ui.computedSplitButton->isEnabled());
    putCursorOnLine(ui, 1);
    QCOMPARE(ui.splitEdit->text(), QStringLiteral("m|a|a|n"));
    QVERIFY(ui.computedSplitButton->isEnabled());

    // Typed words are split at once; a blank line has no split, and nothing to write one for.
    ui.mWords->setFocus();
    ui.mWords->moveCursor(QTextCursor::End);
    QTest::keyClick(ui.mWords, Qt::Key_Return);
    QVERIFY(!ui.splitEdit->isEnabled());
    QTest::keyClicks(ui.mWords, QStringLiteral("  boeken"));
    // The two blanks before the word play no part. After the Backspace the word is boeke and its
    // split has shrunk with it, so the column is worked out anew while typing, not when the line
    // is left.
    QCOMPARE(columnTexts(ui).last(), QStringLiteral("b|oe-k|e|n"));
    QCOMPARE(ui.splitEdit->text(), QStringLiteral("b|oe-k|e|n"));
    QTest::keyClick(ui.mWords, Qt::Key_Backspace);
    QCOMPARE(columnTexts(ui).last(), QStringLiteral("b|oe-k|e"));
    // The words of a phrase stand apart, without a dash between them.
    QTest::keyClick(ui.mWords, Qt::Key_Return);
    QTest::keyClicks(ui.mWords, QStringLiteral("de boeken"));
    QCOMPARE(columnTexts(ui).last(), QStringLiteral("d|e b|oe-k|e|n"));
    QVERIFY(ui.listEditor->hasUnsavedEdits());

    // A click beside a word takes its line, and the field to write its split in.
    const int middle =
        ui.mWords->cursorRect(QTextCursor(ui.mWords->document()->findBlockByNumber(2))).center().y();
    QTest::mouseClick(ui.splitColumn, Qt::LeftButton, {}, QPoint(5, middle));
    QCOMPARE(ui.mWords->textCursor().blockNumber(), 2);
    QCOMPARE(ui.splitEdit->text(), QStringLiteral("b|oo|m"));
    // Tried again for a while, since the focus may arrive through the event loop after the click
    // has been handled.
    QTRY_VERIFY(ui.splitEdit->hasFocus());
    QCOMPARE(ui.splitEdit->selectedText(), QStringLiteral("b|oo|m"));
    // The label leads to the field, for a screen reader too.
    QCOMPARE(ui.splitLabel->buddy(), ui.splitEdit);
    QVERIFY(!ui.splitColumn->accessibleName().isEmpty());
}

void TestListEditor::teacherCorrectsASplit_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("typed"); // null: the computed split button
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("refusal");   // empty: none
    QTest::addColumn<QStringList>("saved"); // the words' splits in the file after a save

    // The splits as SplitLibrary has them, and so the result for a row that changes nothing. The
    // test repeats this list to tell whether the editor should have unsaved edits.
    const QStringList before{"-", "m|a|a|n", "-"};
    // The teacher gives the syllables and the program fills in the sound groups: kam-er is shown
    // as k|a|m-e|r. The file gets kam-er as typed, not the filled-in form.
    QTest::newRow("syllables of one's own") << 0 << "kam-er" << QStringLiteral("k|a|m-e|r \u270E")
                                            << QString() << QStringList{"kam-er", "m|a|a|n", "-"};
    QTest::newRow("sound groups of one's own") << 2 << " b|o|o|m " << QStringLiteral("b|o|o|m \u270E")
                                               << QString() << QStringList{"-", "m|a|a|n", "b|o|o|m"};
    // ka-mer leads to the same split as the computed one, so it isn't kept as the teacher's own:
    // no pencil, nothing in the file and nothing to save.
    QTest::newRow("the computed split, written so") << 0 << "ka-mer"
                                                    << "k|a-m|e|r" << QString() << before;
    QTest::newRow("another split of the teacher's own")
        << 1 << "m|aa|n"
        << "m|aa|n" << QString() << QStringList{"-", "-", "-"};
    // An empty text, where the row below has a null one. The test tells them apart with isNull():
    // this row empties the field and presses Enter, the other presses the button. Both take away
    // the teacher's split m|a|a|n.
    QTest::newRow("emptied: the computed split") << 1 << ""
                                                 << "m|aa|n" << QString() << QStringList{"-", "-", "-"};
    QTest::newRow("the computed split button")
        << 1 << QString() << "m|aa|n" << QString() << QStringList{"-", "-", "-"};
    QTest::newRow("other letters")
        << 0 << "ka-mers"
        << "k|a-m|e|r"
        << "\"ka-mers\" is geen splitsing van \"kamer\": schrijf de letters van het woord, met - tussen de "
           "lettergrepen en | tussen de klankgroepen, zoals ka-mer of m|aa|n."
        << before;
    // The letters are right, but without a mark the text says nothing about where to split, so it
    // is refused like a text with other letters.
    QTest::newRow("no marks")
        << 2 << "boom"
        << "b|oo|m"
        << "\"boom\" is geen splitsing van \"boom\": schrijf de letters van het woord, met - "
           "tussen de lettergrepen en | tussen de klankgroepen, zoals ka-mer of m|aa|n."
        << before;
}

void TestListEditor::teacherCorrectsASplit()
{
    QFETCH(int, line);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QStringList, saved);
    ProgramFixture fixture;
    fixture.writeWordFile(SplitLibrary);
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    showListEditor(program.mainWindow(), ui);
    auto *page = ui.listEditor;

    putCursorOnLine(ui, line);
    if (typed.isNull()) {
        ui.computedSplitButton->click();
    } else {
        ui.splitEdit->setFocus();
        ui.splitEdit->selectAll();
        // The field is emptied by a key and not by setText, so the editor sees what a user's
        // typing gives. In the row with an empty text no keys follow, and Enter is pressed on the
        // empty field.
        QTest::keyClick(ui.splitEdit, Qt::Key_Backspace);
        QTest::keyClicks(ui.splitEdit, typed);
        QTest::keyClick(ui.splitEdit, Qt::Key_Return);
    }
    QTEST(ui.splitColumn->textOfLine(line), "shown");
    QCOMPARE(ui.splitMessage->isVisible(), !refusal.isEmpty());
    QCOMPARE(ui.splitMessage->text(), refusal);
    if (!refusal.isEmpty()) {
        // The field keeps what was typed, to be mended.
        QCOMPARE(ui.splitEdit->text(), typed);
    }
    const QStringList before{"-", "m|a|a|n", "-"};
    // Unsaved edits are expected where the file is going to change. A refused split and the
    // computed split typed out leave it as it was and must not lead to a question on closing.
    QCOMPARE(page->hasUnsavedEdits(), saved != before);
    QVERIFY(fixture.messages.entries.isEmpty());

    ui.btSave->click();
    QVERIFY(fixture.messages.entries.isEmpty());
    QCOMPARE(splitsInFile(fixture.readFile(QStringLiteral("zorbelin.xml"))), saved);
    QVERIFY(!page->hasUnsavedEdits());
    // After a refusal the save goes through without the refused text and clears the message, so it
    // doesn't stay beside a list that is saved.
    QVERIFY(!ui.splitMessage->isVisible());
    // Shown again from the file, the same.
    QTEST(ui.splitColumn->textOfLine(line), "shown");
}

void TestListEditor::teacherWritesAPronunciation_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("typed");      // into the pronunciation field, then Enter
    QTest::addColumn<QString>("said");       // what the speaker button says then, before the save
    QTest::addColumn<QByteArray>("element"); // the word's element in the file after the save

    // pot keeps splitsing and klank in the order they had, and the new attribute comes after them.
    QTest::addRow("added, after the attributes it had")
        << 1 << "poht"
        << "poht" << QByteArray(R"(<woord splitsing="p|o|t" klank="1" uitspraak="poht">pot</woord>)");
    QTest::addRow("changed, in its place")
        << 0 << " kaam "
        << "kaam" << QByteArray(R"(<woord klank="2" uitspraak="kaam" splitsing="k|a|m">kam</woord>)");
    // Emptying the field takes the attribute away altogether; uitspraak="" would be a
    // pronunciation without a sound. The word kam is said instead.
    QTest::addRow("emptied: removed, the word itself said")
        << 0 << ""
        << "kam" << QByteArray(R"(<woord klank="2" splitsing="k|a|m">kam</woord>)");
    // A pronunciation equal to the word adds nothing, so none is stored. The field is empty when
    // the cursor comes back to the line.
    QTest::addRow("the word itself written: removed")
        << 0 << "kam"
        << "kam" << QByteArray(R"(<woord klank="2" splitsing="k|a|m">kam</woord>)");
    QTest::addRow("written again as it was: the file as it was")
        << 0 << "kahm"
        << "kahm" << QByteArray(R"(<woord klank="2" uitspraak="kahm" splitsing="k|a|m">kam</woord>)");
}

void TestListEditor::teacherWritesAPronunciation()
{
    QFETCH(int, line);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    QFETCH(QByteArray, element);
    ProgramFixture fixture;
    fixture.writeWordFile(PronunciationLibrary);
    FakeSpeaker speaker;
    Program &program = fixture.start();
    program.setSpeaker(&speaker);
    const MainWindowControls ui(program.mainWindow());
    showListEditor(program.mainWindow(), ui);
    auto *page = ui.listEditor;

    // The field shows the pronunciation of the cursor's word, and is empty for a word without one.
    QCOMPARE(ui.pronunciationEdit->text(), QStringLiteral("kahm"));
    putCursorOnLine(ui, 1);
    QCOMPARE(ui.pronunciationEdit->text(), QString());
    QVERIFY(!ui.pronunciationEdit->placeholderText().isEmpty());
    QCOMPARE(ui.pronunciationLabel->buddy(), ui.pronunciationEdit);

    putCursorOnLine(ui, line);
    ui.pronunciationEdit->setFocus();
    ui.pronunciationEdit->selectAll();
    QTest::keyClick(ui.pronunciationEdit, Qt::Key_Backspace);
    QTest::keyClicks(ui.pronunciationEdit, typed);
    QTest::keyClick(ui.pronunciationEdit, Qt::Key_Return);
    ui.speakWordButton->click();
    QCOMPARE(speaker.log, QStringList{QStringLiteral("say ") + said});
    const QByteArray before = PronunciationLibrary.split('\n').at(4 + line).trimmed();
    QCOMPARE(page->hasUnsavedEdits(), element != before);
    // Another line and back: the field keeps what was taken.
    putCursorOnLine(ui, 1 - line);
    putCursorOnLine(ui, line);
    // In these rows kam is said when no pronunciation is left, so the field must be empty then and
    // not show the word.
    QCOMPARE(ui.pronunciationEdit->text(), said == QStringLiteral("kam") ? QString() : said);

    ui.btSave->click();
    QVERIFY(fixture.messages.entries.isEmpty());
    QByteArray expected = PronunciationLibrary;
    // The expected file is the sample with this one element exchanged. As the sample is laid out
    // the way the program writes, any other byte that differs is a change the save should not
    // make.
    expected.replace(before, element);
    QCOMPARE(fixture.readFile(QStringLiteral("zorbelin.xml")), expected);
    QVERIFY(!page->hasUnsavedEdits());
    // Read back from the file, the word is said as saved.
    QCOMPARE(
        program.library().current().pronunciation(line == 0 ? QStringLiteral("kam") : QStringLiteral("pot")),
        said);
    putCursorOnLine(ui, line);
    ui.speakWordButton->click();
    QCOMPARE(speaker.log.last(), QStringLiteral("say ") + said);
}

void TestListEditor::readingProblemsToldOnTheEditor()
{
    // Neither the table of sound groups nor the patterns can be read: the editor says so once, in
    // its line, naming the files and the package, and shows each word in the built-in groups.
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("klankgroepen.txt"));
    QFile file(table);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The table can be opened but holds just a comment, while the file of patterns below is never
    // made. The two fail in different ways, and each has to give its own line.
    file.write("# geen klankgroepen\n");
    file.close();
    const QString patterns = dir.filePath(QStringLiteral("hyph_nl_NL.dic"));
    ReadingAids aids({table}, patterns);
    ProgramFixture fixture;
    fixture.writeWordFile(SplitLibrary);
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    // Set before the page is shown. The check that follows shows that nothing is told as long as
    // nobody looks at the editor.
    ui.listEditor->setReadingAids(&aids);
    QVERIFY(!ui.readingProblems->isVisible());
    showListEditor(program.mainWindow(), ui);

    QTRY_VERIFY(ui.readingProblems->isVisible());
    const Texts &texts = program.texts().current();
    const QStringList problems = ui.readingProblems->text().split(QLatin1Char('\n'));
    QCOMPARE(problems.size(), 2);
    QVERIFY2(
        problems.at(0).startsWith(texts.text(Text::SoundGroupsUnread).section(QStringLiteral("%1"), 0, 0)) &&
            problems.at(0).contains(QDir::toNativeSeparators(table)),
        qPrintable(problems.at(0)));
    QVERIFY2(problems.at(1).contains(QDir::toNativeSeparators(patterns)) &&
                 problems.at(1).contains(QStringLiteral("hyphen-nl")),
             qPrintable(problems.at(1)));
    QVERIFY(fixture.messages.entries.isEmpty());
    // Without patterns there are no syllables, so kamer has no dash: k|a|m|e|r, where it is
    // k|a-m|e|r with them. The built-in groups still keep oo together in boom, and the teacher's
    // split of maan doesn't depend on either file.
    QCOMPARE(columnTexts(ui), (QStringList{"k|a|m|e|r", QStringLiteral("m|a|a|n \u270E"), "b|oo|m"}));

    // Told once: another list, and the page shown again, add nothing.
    ui.lbLijst->selectRow(1);
    Q_EMIT ui.lbLijst->userSelected();
    ui.PageControl1->setCurrentWidget(ui.TabSheet1);
    ui.PageControl1->setCurrentWidget(ui.TabSheet2);
    // Lets work that was put off to the event loop run first, so a second telling of the problems
    // would be there to be seen.
    QCoreApplication::processEvents();
    QCOMPARE(ui.readingProblems->text().split(QLatin1Char('\n')), problems);
    QCOMPARE(columnTexts(ui), QStringList{"aa|p"});
}

QTEST_MAIN(TestListEditor)
#include "tst_listeditor.moc"
