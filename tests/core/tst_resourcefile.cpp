// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the resource file: languages, entries, the texts of one language, and what a broken file
// leaves behind; the language items and the id taken back from them.

#include "core/interfacetexts.h"
#include "core/resourcefile.h"
#include "core/texts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Puts each entry on one line as name|languageId|text, in the order of the reading, so a row can
// state the entries as plain strings. An entry stored without a text ends in the bar, as
// "sTitle|en|", which keeps it apart from an entry that was skipped.
QStringList entryList(const QList<ResourceEntry> &entries)
{
    QStringList list;
    for (const ResourceEntry &entry : entries) {
        list.append(entry.name + QLatin1Char('|') + entry.languageId + QLatin1Char('|') + entry.text);
    }
    return list;
}

// The fields that no longer hold their built-in text, as "field=text".
QStringList changedFields(const Texts &texts)
{
    // The yardstick is a second Texts with the built-in texts, so the result shows what a reading
    // replaced. A file text equal to the built-in one is not listed.
    Texts defaults;
    TextTable::setDefaults(defaults);
    QStringList changed;
    // The walk follows TextTable::fields(), not the file: a row's expected "texts" must stand in
    // the order of the table, whatever the order of its data elements.
    for (const TextTable::Field &field : TextTable::fields()) {
        if (texts.text(field.id) != defaults.text(field.id)) {
            changed.append(QString::fromUtf16(field.name) + QLatin1Char('=') + texts.text(field.id));
        }
    }
    return changed;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs them by name: X_data()
// fills a table, then X() runs once for each of its rows. Renaming one of a pair without the other
// leaves the test without its rows.
class TestResourceFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reading_data();
    void reading();
    void missingFile();
    void readingAhead_data();
    void readingAhead();
    void idFromItem_data();
    void idFromItem();
    void itemToSelect_data();
    void itemToSelect();
};

// The first two columns are what goes in, the other seven what must come out. Each row has to
// stream its values in the order and with the types of the columns.
void TestResourceFile::reading_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("languageId");
    // True also for a file without a languages element, where both lists are just empty; false
    // where the file as a whole could not be read.
    QTest::addColumn<bool>("languagesRead");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("entriesRead");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("texts");
    // False as soon as the reading stopped early, even when languagesRead and entriesRead are both
    // true. It alone tells a file read in part from one read to its end.
    QTest::addColumn<bool>("complete");

    // The nl entry of sTitle is listed among the entries but replaces no text, as the language
    // asked for is en. The comment and the other element between the languages are passed over.
    QTest::addRow("entries before and after the languages, any root name")
        << QByteArray("<strings>"
                      "<data name='sInfo' id='en'><value>About</value></data>"
                      "<languages><language id='nl'>Nederlands</language><!-- c -->"
                      "<language id='en'>English</language><other id='x'>X</other></languages>"
                      "<data name='sTitle' id='nl'><value>oefenen</value></data>"
                      "<data name='sTitle' id='en'><value>practise</value></data>"
                      "</strings>")
        << "en" << true << QStringList{"nl", "en"} << QStringList{"Nederlands (nl)", "English (en)"} << true
        << QStringList{"sInfo|en|About", "sTitle|nl|oefenen", "sTitle|en|practise"}
        << QStringList{"sInfo=About", "sTitle=practise"} << true;

    // An item is built as the name, a space and the id in parentheses, also when either is empty:
    // no id gives "Geen ()", no name and no id gives " ()". Nothing is dropped, so ids and items
    // keep the same indexes.
    QTest::addRow("duplicate and empty language ids are all kept")
        << QByteArray("<r><languages><language id='nl'>Nederlands</language><language>Geen</language>"
                      "<language id='nl'>Nederlands</language><language id=''/></languages></r>")
        << "" << true << QStringList{"nl", "", "nl", ""}
        << QStringList{"Nederlands (nl)", "Geen ()", "Nederlands (nl)", " ()"} << true << QStringList()
        << QStringList() << true;

    QTest::addRow("no languages element: no languages, entries still read")
        << QByteArray("<r><data name='sInfo' id='en'><value>About</value></data></r>") << "en" << true
        << QStringList() << QStringList() << true << QStringList{"sInfo|en|About"}
        << QStringList{"sInfo=About"} << true;

    QTest::addRow("only the first languages element counts")
        << QByteArray("<r><languages><language id='nl'>N</language></languages>"
                      "<languages><language id='en'>E</language></languages></r>")
        << "" << true << QStringList{"nl"} << QStringList{"N (nl)"} << true << QStringList() << QStringList()
        << true;

    // The values a to d belong to entries without a usable name or id and appear nowhere. sTitle
    // and sTab1 are stored with an empty text, yet their built-in texts stay, so a half-filled
    // file never blanks a field here; only sTab2 changes.
    QTest::addRow("missing or empty name or id skipped, missing or empty value stored but replaces nothing")
        << QByteArray("<r><data id='en'><value>a</value></data>"
                      "<data name='' id='en'><value>b</value></data>"
                      "<data name='sInfo'><value>c</value></data>"
                      "<data name='sInfo' id=''><value>d</value></data>"
                      "<data name='sTitle' id='en'/>"
                      "<data name='sTab1' id='en'><value/></data>"
                      "<data name='sTab2' id='en'><value>Edit</value></data></r>")
        << "en" << true << QStringList() << QStringList() << true
        << QStringList{"sTitle|en|", "sTab1|en|", "sTab2|en|Edit"} << QStringList{"sTab2=Edit"} << true;

    // All six entries are kept in file order, duplicates included. Names and ids compare with
    // their capitals: "sinfo" is not sInfo and "EN" is not en, so sInfo goes from "first" to
    // "second" and nothing else changes.
    QTest::addRow("the later of two entries wins, other ids and unknown names replace nothing")
        << QByteArray("<r><data name='sInfo' id='en'><value>first</value></data>"
                      "<data name='sInfo' id='de'><value>Über</value></data>"
                      "<data name='sinfo' id='en'><value>lower case</value></data>"
                      "<data name='sExtra' id='en'><value>extra</value></data>"
                      "<data name='sInfo' id='EN'><value>capitals</value></data>"
                      "<data name='sInfo' id='en'><value>second</value></data></r>")
        << "en" << true << QStringList() << QStringList() << true
        << QStringList{"sInfo|en|first",  "sInfo|de|Über",     "sinfo|en|lower case",
                       "sExtra|en|extra", "sInfo|EN|capitals", "sInfo|en|second"}
        << QStringList{"sInfo=second"} << true;

    // Only data elements directly under the root count, so the one inside group is passed over
    // without ending the reading: complete stays true.
    QTest::addRow("the first value counts; data elsewhere and other element names are not read")
        << QByteArray("<r><data name='sInfo' id='en'><value>one</value><value>two</value></data>"
                      "<group><data name='sTitle' id='en'><value>nested</value></data></group>"
                      "<Data name='sTab1' id='en'><value>capital</value></Data></r>")
        << "en" << true << QStringList() << QStringList() << true << QStringList{"sInfo|en|one"}
        << QStringList{"sInfo=one"} << true;

    QTest::addRow("texts are taken as they stand, CDATA included")
        << QByteArray("<r><data name='sSpeed' id='en'><value><![CDATA[<fast> & #1]]></value></data>"
                      "<data name='sMessage3' id='en'><value>a#b</value></data></r>")
        << "en" << true << QStringList() << QStringList() << true
        << QStringList{"sSpeed|en|<fast> & #1", "sMessage3|en|a#b"}
        << QStringList{"sSpeed=<fast> & #1", "sMessage3=a#b"} << true;

    // The no-break space written as &#160; counts as white space too and gives an empty text,
    // while the CDATA space is stored and replaces sInfo. The comment inside the value of sTab2
    // ends the reading, hence three entries of four and complete false.
    QTest::addRow("white space alone is no text, a CDATA section of it is")
        << QByteArray("<r><data name='sTitle' id='en'><value>\n  </value></data>"
                      "<data name='sTab1' id='en'><value>&#160;</value></data>"
                      "<data name='sInfo' id='en'><value><![CDATA[ ]]></value></data>"
                      "<data name='sTab2' id='en'><value> <!-- note --> </value></data></r>")
        << "en" << true << QStringList() << QStringList() << true
        << QStringList{"sTitle|en|", "sTab1|en|", "sInfo|en| "} << QStringList{"sInfo= "} << false;

    // The translation page shows the entries also while the built-in texts are in force.
    QTest::addRow("an empty id reads the entries but takes no text")
        << QByteArray("<r><languages><language id='en'>English</language></languages>"
                      "<data name='sInfo' id='en'><value>About</value></data></r>")
        << "" << true << QStringList{"en"} << QStringList{"English (en)"} << true
        << QStringList{"sInfo|en|About"} << QStringList() << true;

    // The closing tag of the root is missing. The languages and the entry before that point are
    // whole, yet none of them is given and no text is replaced.
    QTest::addRow("not well-formed: nothing at all")
        << QByteArray("<r><languages><language id='en'>English</language></languages>"
                      "<data name='sInfo' id='en'><value>About</value></data>")
        << "en" << false << QStringList() << QStringList() << false << QStringList() << QStringList()
        << false;

    // The element inside the name of en stops everything after it: de is lost although it is
    // sound, and the entries are not reached, so entriesRead is false. Only nl, read before it,
    // stays.
    QTest::addRow("a language name that cannot be read ends the reading there")
        << QByteArray("<r><languages><language id='nl'>Nederlands</language>"
                      "<language id='en'>Eng<b>lish</b></language><language id='de'>Deutsch</language>"
                      "</languages><data name='sInfo' id='en'><value>About</value></data></r>")
        << "en" << true << QStringList{"nl"} << QStringList{"Nederlands (nl)"} << false << QStringList()
        << QStringList() << false;

    // The sExtra entry would be skipped for its empty id, but the comment in its value still ends
    // the reading. sTitle after it is lost, while sInfo has already replaced its built-in text and
    // keeps it.
    QTest::addRow("a value that cannot be read ends the reading there, what came before stays")
        << QByteArray("<r><languages><language id='en'>English</language></languages>"
                      "<data name='sInfo' id='en'><value>About</value></data>"
                      "<data name='sExtra' id=''><value>one<!-- two --></value></data>"
                      "<data name='sTitle' id='en'><value>practise</value></data></r>")
        << "en" << true << QStringList{"en"} << QStringList{"English (en)"} << true
        << QStringList{"sInfo|en|About"} << QStringList{"sInfo=About"} << false;
}

void TestResourceFile::reading()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, languageId);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("zorbelin Resources.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(xml);
    // The file object lives on to the end of the test, so it is closed here: bytes still in its
    // buffer would otherwise be missing from what the reader sees.
    file.close();

    Texts texts;
    // The built-in texts go in before the reading, because it replaces only the fields it finds a
    // text for and changedFields() compares the rest with those defaults.
    TextTable::setDefaults(texts);
    const ResourceReading reading = ResourceFile::read(path, languageId, texts);

    QTEST(reading.languagesRead, "languagesRead");
    QTEST(reading.languageIds, "ids");
    QTEST(reading.languageItems, "items");
    QTEST(reading.entriesRead, "entriesRead");
    QTEST(entryList(reading.entries), "entries");
    QTEST(changedFields(texts), "texts");
    QTEST(reading.complete, "complete");
}

// A file that is not there ends like one that is not well-formed: both flags false and the texts
// given in left as they were.
void TestResourceFile::missingFile()
{
    QTemporaryDir dir;
    Texts texts;
    TextTable::setDefaults(texts);
    const ResourceReading reading =
        ResourceFile::read(dir.filePath(QStringLiteral("none.xml")), QStringLiteral("en"), texts);
    QVERIFY(!reading.languagesRead);
    QVERIFY(!reading.entriesRead);
    QVERIFY(changedFields(texts).isEmpty());
}

void TestResourceFile::readingAhead_data()
{
    QTest::addColumn<bool>("ownAtFirst");
    QTest::addColumn<bool>("ownPlacedMeanwhile");
    QTest::addColumn<QString>("expected");
    // The texts read ahead are the texts a reading then gives; a user's file placed in between (a
    // first start) is read, over the shared one.
    QTest::newRow("shared file only") << false << false << "shared";
    QTest::newRow("the user's file") << true << false << "own";
    QTest::newRow("the user's file placed meanwhile") << false << true << "own";
}

void TestResourceFile::readingAhead()
{
    QFETCH(bool, ownAtFirst);
    QFETCH(bool, ownPlacedMeanwhile);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both files offer the same language and differ only in the text of sInfo, which therefore
    // tells which file was read. The file is closed when the lambda returns, so each one is whole
    // on disk before the next step.
    const auto write = [](const QString &path, const QByteArray &info) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<r><languages><language id='en'>English</language></languages>"
                   "<data name='sInfo' id='en'><value>" +
                   info + "</value></data></r>");
    };
    const QString own = dir.filePath(QStringLiteral("own.xml"));
    const QString shared = dir.filePath(QStringLiteral("shared.xml"));
    write(shared, "shared");
    if (ownAtFirst) {
        write(own, "own");
    }
    InterfaceTexts texts;
    texts.setPath(own);
    texts.setSharedPath(shared);
    texts.readAhead();
    // This has to stand between readAhead() and read(). In the third row only the shared file
    // exists during readAhead(), and read() must still give "own" instead of the text it holds
    // from before.
    if (ownPlacedMeanwhile) {
        write(own, "own");
    }
    texts.read(QStringLiteral("en"));
    QCOMPARE(texts.current().text(Text::Info), expected);
    // One item, also where both files are there and both name English: the languages of the two
    // are not strung together.
    QCOMPARE(texts.languageItems(), QStringList{QStringLiteral("English (en)")});
}

// The way back from the items that a reading builds. The id is what stands in the last pair of
// parentheses, so a name may hold parentheses itself; an item without an id in that place gives an
// empty one.
void TestResourceFile::idFromItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("id");
    QTest::addRow("plain") << "Nederlands (nl)"
                           << "nl";
    QTest::addRow("a name with parentheses: the last one") << "Vlaams (België) (nl-BE)"
                                                           << "nl-BE";
    QTest::addRow("empty parentheses") << "Nederlands ()"
                                       << "";
    QTest::addRow("no parenthesis") << "Nederlands"
                                    << "";
    QTest::addRow("ends in the parenthesis") << "Nederlands ("
                                             << "";
    QTest::addRow("empty") << ""
                           << "";
}

void TestResourceFile::idFromItem()
{
    QFETCH(QString, item);
    QTEST(ResourceFile::idFromItem(item), "id");
}

// The index of the item whose id is the stored language, else 0, else -1 when there is no item at
// all.
void TestResourceFile::itemToSelect_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index");
    const QStringList dutch{"English (en)", "Nederlands (nl)", "Vlaams (nl-BE)"};
    // The whole id has to match: "nl" gives 1, though "nl-BE" at 2 begins with the same letters.
    QTest::addRow("the stored id, not one that starts with it") << dutch << "nl" << 1;
    QTest::addRow("the longer id") << dutch << "nl-BE" << 2;
    QTest::addRow("unknown id: the first item") << dutch << "fr" << 0;
    QTest::addRow("no stored id: the first item") << dutch << "" << 0;
    QTest::addRow("the first item is taken only as the fallback")
        << QStringList{"English (en)", "Deutsch (de)"} << "en" << 0;
    // Items 0, 1 and 2 all match and 2 is taken. The item with y after them shows that it is the
    // last match, not the last item.
    QTest::addRow("the last of two matching items")
        << QStringList{"A (x)", "B (x)", "C (x)", "D (y)"} << "x" << 2;
    // "EN" does not match "en", so the fallback 0 comes out; a comparison without regard to
    // capitals would give 1.
    QTest::addRow("ids compare with their capitals") << QStringList{"A (y)", "B (EN)"} << "en" << 0;
    QTest::addRow("empty list") << QStringList() << "nl" << -1;
}

void TestResourceFile::itemToSelect()
{
    QFETCH(QStringList, items);
    QFETCH(QString, language);
    QTEST(ResourceFile::itemToSelect(items, language), "index");
}

// Runs on a QCoreApplication, without a window system: these tests need files and strings, no
// widgets or pixmaps.
QTEST_GUILESS_MAIN(TestResourceFile)
#include "tst_resourcefile.moc"
