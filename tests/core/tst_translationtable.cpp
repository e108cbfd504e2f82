// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The translation page's table: its rows built from the entries of the last reading, one text
// written into the resource document, and the save of all rows into the resource file.

#include "core/resourcefile.h"
#include "core/texts.h"
#include "core/translationtable.h"
#include "failureof.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each entry must hold at least two bars, because parts.at(2) is out of range otherwise. An empty
// value still counts as a part, so "sInfo|en|" gives an empty text, while a bar inside a text
// would cut it short.
QList<ResourceEntry> tableOf(const QStringList &entries)
{
    QList<ResourceEntry> table;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        table.append({parts.at(0), parts.at(1), parts.at(2)});
    }
    return table;
}

// An empty cell still adds its bar. "sStart1|Start|" is therefore a row with two cells, the second
// one empty, and differs from "sStart1|Start", which has one cell.
QStringList rowList(const QList<TranslationRow> &rows)
{
    QStringList list;
    for (const TranslationRow &row : rows) {
        list.append((QStringList{row.name} + row.cells).join(QLatin1Char('|')));
    }
    return list;
}

// The data elements of a document, in order, as "name|id|value"; "name|id" alone for one without a
// value child.
QStringList dataOf(const QDomDocument &doc)
{
    QStringList list;
    // Only direct children of the root are visited, and elements with another tag are stepped
    // over. A document without a root gives a null element here, so the list stays empty.
    for (QDomElement data = doc.documentElement().firstChildElement(QStringLiteral("data")); !data.isNull();
         data = data.nextSiblingElement(QStringLiteral("data"))) {
        QString entry =
            data.attribute(QStringLiteral("name")) + QLatin1Char('|') + data.attribute(QStringLiteral("id"));
        const QDomElement value = data.firstChildElement(QStringLiteral("value"));
        // The bar is added only when the value child exists, which lets a test tell "sInfo|en|"
        // (an empty value) from "sInfo|en" (no value at all). text() also gathers the text of
        // nested elements, so a<b>c</b> reads as "ac".
        if (!value.isNull()) {
            entry += QLatin1Char('|') + value.text();
        }
        list.append(entry);
    }
    return list;
}

// A file that can't be opened reads as an empty array, so a comparison with non-empty expected
// bytes fails instead of passing unnoticed.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opened without the Text flag, so line ends aren't translated and the same bytes can be compared
// after a save. The file is closed when the function returns, before a test reads the path again.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data fills the rows
// for the slot with the same name before it. The tests share no members: those that need a file
// make their own temporary folder, so their order doesn't matter.
class TestTranslationTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buildRows_data();
    void buildRows();
    void storeText_data();
    void storeText();
    void storeTextWithoutRoot();
    void saveAppendsOnlyMissingEntries();
    void saveWritesOneTextPerLanguage_data();
    void saveWritesOneTextPerLanguage();
    void failedSave_data();
    void failedSave();
    void failedWriteKeepsTheFile();
};

void TestTranslationTable::buildRows_data()
{
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QStringList>("languageIds");
    QTest::addColumn<QStringList>("rows");

    // The first id is the source and decides which rows exist. sRed has only an English text and
    // gets no row, the French text has no column, and sStart1 has no English text, so its second
    // cell stays empty. The English sTitle comes before the Dutch one and must still land in its
    // row.
    QTest::addRow("nl and en: rows of nl in table order, en beside them or empty")
        << QStringList{"sInfo|nl|Info",    "sTitle|en|practise", "sTitle|nl|oefenen", "sRed|en|Red",
                       "sStart1|nl|Start", "sInfo|fr|Infos",     "sInfo|en|About"}
        << QStringList{"nl", "en"}
        << QStringList{"sInfo|Info|About", "sTitle|oefenen|practise", "sStart1|Start|"};
    QTest::addRow("a later entry overwrites an earlier one")
        << QStringList{"sInfo|nl|Info", "sInfo|en|first", "sInfo|en|second"} << QStringList{"nl", "en"}
        << QStringList{"sInfo|Info|second"};
    // Entries of the source are not merged by name: both make a row. "About" then goes to the
    // later one alone, and the first keeps an empty cell.
    QTest::addRow("a name twice in the source: the other languages fill the last row")
        << QStringList{"sInfo|nl|one", "sInfo|nl|two", "sInfo|en|About"} << QStringList{"nl", "en"}
        << QStringList{"sInfo|one|", "sInfo|two|About"};
    QTest::addRow("another language listed twice: both columns show its text")
        << QStringList{"sInfo|nl|Info", "sInfo|en|About"} << QStringList{"nl", "en", "en"}
        << QStringList{"sInfo|Info|About|About"};
    QTest::addRow("the source language listed twice: both columns show the source text")
        << QStringList{"sInfo|nl|Info", "sInfo|en|About"} << QStringList{"nl", "en", "nl"}
        << QStringList{"sInfo|Info|About|Info"};
    // "EN" is not the column "en", so that cell stays empty, and "NL" neither makes a second row
    // nor overwrites "Info".
    QTest::addRow("ids compare with their capitals")
        << QStringList{"sInfo|nl|Info", "sInfo|EN|About", "sInfo|NL|Groot"} << QStringList{"nl", "en"}
        << QStringList{"sInfo|Info|"};
    QTest::addRow("no language: no source, no rows")
        << QStringList{"sInfo|nl|Info"} << QStringList() << QStringList();
    QTest::addRow("no entries") << QStringList() << QStringList{"nl", "en"} << QStringList();
}

void TestTranslationTable::buildRows()
{
    QFETCH(QStringList, table);
    QFETCH(QStringList, languageIds);
    // QTEST compares the result with the "rows" column of the current data row, so that column
    // needs no QFETCH.
    QTEST(rowList(TranslationTable::buildRows(tableOf(table), languageIds)), "rows");
}

void TestTranslationTable::storeText_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("data");

    // Both entries have the same name and id but different values, so the result shows which of
    // them was changed.
    const QByteArray twice("<r><data name='sInfo' id='en'><value>one</value></data>"
                           "<data name='sInfo' id='en'><value>two</value></data></r>");
    QTest::addRow("the first matching entry is updated")
        << twice << "sInfo"
        << "en"
        << "new" << QStringList{"sInfo|en|new", "sInfo|en|two"};
    QTest::addRow("an empty text empties the value") << twice << "sInfo"
                                                     << "en"
                                                     << "" << QStringList{"sInfo|en|", "sInfo|en|two"};
    QTest::addRow("name and id compare with their capitals: a new entry at the end")
        << twice << "sInfo"
        << "EN"
        << "caps" << QStringList{"sInfo|en|one", "sInfo|en|two", "sInfo|EN|caps"};
    // The expected "sInfo|en|" ends in a bar: a new entry gets its value child even when the text
    // is empty.
    QTest::addRow("a missing entry is appended after everything else, an empty text too")
        << QByteArray("<r><data name='sInfo' id='nl'><value>Info</value></data><languages/></r>") << "sInfo"
        << "en"
        << "" << QStringList{"sInfo|nl|Info", "sInfo|en|"};
    QTest::addRow("only data elements match")
        << QByteArray("<r><entry name='sInfo' id='en'><value>x</value></entry></r>") << "sInfo"
        << "en"
        << "y" << QStringList{"sInfo|en|y"};
    // Unlike a missing entry, an existing one without a value child gets none for an empty text,
    // hence no bar at the end of the expected string.
    QTest::addRow("an entry without a value stays as it is for an empty text")
        << QByteArray("<r><data name='sInfo' id='en'/></r>") << "sInfo"
        << "en"
        << "" << QStringList{"sInfo|en"};
    QTest::addRow("an entry without a value takes a typed text, no second entry")
        << QByteArray("<r><data name='sInfo' id='en'/></r>") << "sInfo"
        << "en"
        << "About" << QStringList{"sInfo|en|About"};
    // Replacing only the first text node would leave the nested element behind and read as
    // "plainc".
    QTest::addRow("a value holding markup is replaced whole")
        << QByteArray("<r><data name='sInfo' id='en'><value>a<b>c</b></value></data></r>") << "sInfo"
        << "en"
        << "plain" << QStringList{"sInfo|en|plain"};
}

void TestTranslationTable::storeText()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(QString, value);

    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    // A QDomElement is a handle to the node inside the document, so the changes made through this
    // argument show up in doc.
    TranslationTable::storeText(doc.documentElement(), name, id, value);
    QTEST(dataOf(doc), "data");
    // The text must also reach the serialised XML, not just the tree. The values in the table hold
    // no characters that XML escapes, so they can be searched for as they are. Every string
    // contains the empty one, so that case would prove nothing.
    if (!value.isEmpty()) {
        QVERIFY(doc.toString().contains(value));
    }
}

void TestTranslationTable::storeTextWithoutRoot()
{
    QDomDocument doc;
    // An empty document hands over a null element. The call must cope with it and must not create
    // a root or any other node.
    TranslationTable::storeText(doc.documentElement(), QStringLiteral("sInfo"), QStringLiteral("en"),
                                QStringLiteral("x"));
    QVERIFY(doc.documentElement().isNull());
    QVERIFY(!doc.hasChildNodes());
}

void TestTranslationTable::saveAppendsOnlyMissingEntries()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zorbelin Resources.xml"));
    // The save overwrites its file, so it works on a copy and the test data stays as it was for
    // the next run.
    QVERIFY(QFile::copy(QFINDTESTDATA("data/nl_en.xml"), path));

    Texts texts;
    const ResourceReading reading = ResourceFile::read(path, QStringLiteral("nl"), texts);
    QVERIFY(reading.complete);
    QList<TranslationRow> rows = TranslationTable::buildRows(reading.entries, reading.languageIds);
    // This fixes the state before the edits, so a difference after the save can't come from the
    // reading or from the building of the rows.
    QCOMPARE(rowList(rows), QStringList({"sInfo|Info|About", "sTitle|woorden oefenen|", "sStart1|Start|Start",
                                         "sSave|Opslaan|"}));

    rows[0].cells[0] = QStringLiteral("Informatie");
    // Both & and < have to be escaped in the written XML; unescaped they would break the file.
    rows[1].cells[1] = QStringLiteral("practise & <learn>");
    QVERIFY(TranslationTable::save(path, reading.languageIds, rows).isEmpty());
    // Attributes keep the order they had; the comment, the unshown sRed entry and the second sStart1
    // entry stay; only sSave in English was missing.
    QCOMPARE(QString::fromUtf8(readAll(path)),
             QString::fromUtf8(readAll(QFINDTESTDATA("data/nl_en_saved.xml"))));

    // A second save of the same rows must give the same bytes: the entry the first save appended
    // has to be found again, not appended twice.
    const QByteArray saved = readAll(path);
    QVERIFY(TranslationTable::save(path, reading.languageIds, rows).isEmpty());
    QCOMPARE(readAll(path), saved);
}

void TestTranslationTable::saveWritesOneTextPerLanguage_data()
{
    QTest::addColumn<QStringList>("columnIds");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("data");

    // Column 0 already gives the text for "nl". If the empty third cell were written too, it would
    // wipe out "Info". German has no column here, so its entry must survive untouched.
    QTest::addRow("the source listed again, its extra cell empty: the stored text stays")
        << QStringList{"nl", "en", "nl"} << QStringList{"Info", "About", ""}
        << QStringList{"sInfo|nl|Info", "sInfo|en|About", "sInfo|de|Infos"};
    // Writing the columns one after another would end with "About" from the last one and lose
    // "typed".
    QTest::addRow("a language listed twice: the first column is the one stored")
        << QStringList{"nl", "en", "en"} << QStringList{"Info", "typed", "About"}
        << QStringList{"sInfo|nl|Info", "sInfo|en|typed", "sInfo|de|Infos"};
    // Column "de" has no cell in this row. A missing cell means nothing to write, not an empty
    // text, so "Infos" stays.
    QTest::addRow("a row with fewer cells than columns writes no empty text")
        << QStringList{"nl", "en", "de"} << QStringList{"Info", "About"}
        << QStringList{"sInfo|nl|Info", "sInfo|en|About", "sInfo|de|Infos"};
}

void TestTranslationTable::saveWritesOneTextPerLanguage()
{
    QFETCH(QStringList, columnIds);
    QFETCH(QStringList, cells);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.xml"));
    QVERIFY(writeAll(path, "<r><data name='sInfo' id='nl'><value>Info</value></data>"
                           "<data name='sInfo' id='en'><value>About</value></data>"
                           "<data name='sInfo' id='de'><value>Infos</value></data></r>"));
    QVERIFY(
        TranslationTable::save(path, columnIds, {TranslationRow{QStringLiteral("sInfo"), cells}}).isEmpty());

    QDomDocument doc;
    // The comparison is made on the parsed entries, so the indentation and quoting the save
    // chooses play no part in it.
    QVERIFY(doc.setContent(readAll(path)));
    QTEST(dataOf(doc), "data");
}

void TestTranslationTable::failedSave_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("reason");

    // The closing root tag is missing. The expected fragment names the line but stops before the
    // column number, so the test doesn't depend on where exactly the parser gives up.
    QTest::addRow("not well-formed") << QByteArray("<r><data name='sInfo' id='nl'><value>Info</value></data>")
                                     << "Informatie"
                                     << "regel 1, kolom";
    QTest::addRow("a character no XML file can hold")
        << QByteArray("<r><data name='sInfo' id='nl'><value>Info</value></data></r>")
        << QStringLiteral("In\u0001fo") << "kan niet worden opgeslagen";
}

void TestTranslationTable::failedSave()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, cell);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zorbelin Resources.xml"));
    QVERIFY(writeAll(path, xml));
    const QString failure = failureOf(TranslationTable::save(
        path, {QStringLiteral("nl")}, {TranslationRow{QStringLiteral("sInfo"), {cell}}}));
    QVERIFY2(!failure.isEmpty(), "the save reported no failure");
    QVERIFY2(failure.contains(path), qPrintable(failure));
    QVERIFY2(failure.contains(reason), qPrintable(failure));
    // A failed save must leave the old bytes exactly as they were, not truncated or half written.
    QCOMPARE(readAll(path), xml);
}

void TestTranslationTable::failedWriteKeepsTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.xml"));
    // Even with no rows to store, the save has to read the file first, so a missing one is a
    // failure.
    const QString failure = failureOf(TranslationTable::save(path, {QStringLiteral("nl")}, {}));
    QVERIFY2(!failure.isEmpty(), "the save reported no failure");
    // The start and the later part of the message are checked apart, since the path varies with
    // each temporary folder.
    QVERIFY2((failure.startsWith(QStringLiteral("Het bestand ")) &&
              failure.contains(QStringLiteral(" kan niet worden gelezen"))),
             qPrintable(failure));
    QVERIFY(failure.contains(path));
    // The failed save must not leave a new file behind either.
    QVERIFY(!QFile::exists(path));

    // A folder the program may not write into: the old file stays whole.
    const QString folder = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString locked = folder + QStringLiteral("/r.xml");
    const QByteArray xml("<r><data name='sInfo' id='nl'><value>Info</value></data></r>");
    QVERIFY(writeAll(locked, xml));
    // Locked only after r.xml exists, as creating it needs write permission on the folder. Reading
    // stays possible, so the save gets past the reading and fails at the writing.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // QSKIP and a failed check return early, and the guard restores the permissions on those paths
    // too. It is declared after dir and so runs before it, which lets the temporary folder be
    // removed with its contents.
    const auto unlock = qScopeGuard(
        [&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    // Permissions don't bind every user, so a trial file shows whether the lock works here.
    // Without this the save would succeed and the checks below would fail for no fault of its own.
    if (QFile probe(folder + QStringLiteral("/probe")); probe.open(QIODevice::WriteOnly)) {
        QSKIP("This user may write into a read-only folder (root), so no write can be made to fail here.");
    }
    // Only the folder is locked; r.xml keeps its own permissions. The expected failure therefore
    // holds for a save that creates a new file beside the old one, not for one that writes
    // straight into the old file.
    const QString written = failureOf(TranslationTable::save(
        locked, {QStringLiteral("nl")}, {TranslationRow{QStringLiteral("sInfo"), {QStringLiteral("x")}}}));
    QVERIFY2(!written.isEmpty(), "the save reported no failure");
    QVERIFY2((written.startsWith(QStringLiteral("Het bestand ")) &&
              written.contains(QStringLiteral(" kan niet worden opgeslagen"))),
             qPrintable(written));
    QCOMPARE(readAll(locked), xml);
}

// The guiless main makes a QCoreApplication, so the tests run without a display. The .moc include
// below is needed because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestTranslationTable)
#include "tst_translationtable.moc"
