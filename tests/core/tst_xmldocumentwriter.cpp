// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a document as the text of an XML file: declaration, layout, attribute order, and the
// text that no XML file can hold.

#include "core/texts.h"
#include "core/xmldocumentwriter.h"
#include "core/xmlfile.h"
#include "failureof.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The column "layout" and its QFETCH pass the value through Qt's meta-type system, and this makes
// the enum known there.
Q_DECLARE_METATYPE(XmlDocumentWriter::Layout)

namespace {

// The document is parsed from memory. The name goes along as an argument, and no test makes a file
// called source.xml.
QDomDocument parse(const QByteArray &source)
{
    return XmlFile::parse(source, QStringLiteral("source.xml"));
}

// A writer taught by the check that XmlFile::parse makes before parsing, as the word library's is,
// with the document it parsed.
std::pair<XmlDocumentWriter, QDomDocument>
notedWhileParsing(const QByteArray &source, const QStringList &leading, XmlDocumentWriter::Layout layout)
{
    XmlDocumentWriter writer(leading, layout);
    // The lambda holds the writer by reference, which is sound because the writer outlives the
    // call to parse. It has learnt the text by the time parse returns, so it may be copied into
    // the pair only after that.
    QDomDocument doc = XmlFile::parse(source, QStringLiteral("source.xml"),
                                      [&writer](const QXmlStreamReader &reader) { writer.note(reader); });
    return {writer, doc};
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A DOM document doesn't keep the order in which attributes were written, so the writer has to
// learn it from the source text. It can do so in two ways, from the bytes given to its constructor
// or through note() during the check before parsing. The first two tests hold both ways to the
// same result, and the third covers documents that must not become a file.
class TestXmlDocumentWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void text_data();
    void text();
    void attributeOrder_data();
    void attributeOrder();
    void refusedDocument_data();
    void refusedDocument();
};

void TestXmlDocumentWriter::text_data()
{
    using Layout = XmlDocumentWriter::Layout;
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QByteArray>("expected");

    QTest::addRow("indented: a single child on its own line, UTF-8 kept")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w><a>\xc3\xa9</a></w>") << Layout::Indented
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w>\n  <a>\xc3\xa9</a>\n</w>\n");
    // In ISO-8859-1 é is the single byte E9, in UTF-8 it is C3 A9. Keeping the old declaration
    // over the new bytes would make the file misread.
    QTest::addRow("another encoding declared: the bytes and the declaration become UTF-8, standalone kept")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\n<w>k\xe9m</w>")
        << Layout::Indented
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w>k\xc3\xa9m</w>\n");
    QTest::addRow("no declaration: one is written")
        << QByteArray("<w/>") << Layout::Indented
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w/>\n");
    QTest::addRow("document type, comments and instructions outside the root on lines of their own")
        << QByteArray("<!DOCTYPE w SYSTEM \"w.dtd\"><!-- a --><?pi x?><w/><!-- b -->") << Layout::Indented
        << QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE w SYSTEM \"w.dtd\">\n<!-- a -->\n"
               "<?pi x?>\n<w/>\n<!-- b -->\n");
    // The document type declares "mkm" as the default of soort. The first l doesn't have it in the
    // source and must not gain it, while the second has it written out and must keep it, although
    // both mean the same to a parser that reads the declaration.
    QTest::addRow("internal subset written back whole; declared defaults not written out")
        << QByteArray("<!DOCTYPE w PUBLIC \"-//Z//W//NL\" \"w.dtd\" [\n  <!ELEMENT w (l*)>\n"
                      "  <!ATTLIST l soort CDATA \"mkm\">\n  <!-- c -->\n  <?pi in?>\n]>\n"
                      "<w><l/><l soort=\"mkm\"/><l soort=\"x\"/></w>")
        << Layout::Indented
        << QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE w PUBLIC \"-//Z//W//NL\" \"w.dtd\" [\n"
               "  <!ELEMENT w (l*)>\n  <!ATTLIST l soort CDATA \"mkm\">\n  <!-- c -->\n  <?pi in?>\n]>\n"
               "<w>\n  <l/>\n  <l soort=\"mkm\"/>\n  <l soort=\"x\"/>\n</w>\n");
    // p mixes text and elements, where added line breaks or indents would become part of the text.
    // The CDATA section also stays one and isn't turned into &lt;.
    QTest::addRow("text and the elements inside it untouched, whatever they hold")
        << QByteArray("<w><p>a <x><y/><!-- c --></x> b</p><q><![CDATA[<]]></q></w>") << Layout::Indented
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w>\n  <p>a <x><y/><!-- c --></x> b</p>\n"
                      "  <q><![CDATA[<]]></q>\n</w>\n");
    QTest::addRow("indented: comments among the elements, each on its own line")
        << QByteArray("<w><l><!-- c --><a>1</a></l><l/></w>") << Layout::Indented
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w>\n  <l>\n    <!-- c -->\n"
                      "    <a>1</a>\n  </l>\n  <l/>\n</w>\n");
    // What counts is the number of direct children. The second data has one, value, so it stays on
    // one line although value holds two; g has two and is spread.
    QTest::addRow("compact entries: an entry with one child on one line, two or more spread")
        << QByteArray(
               "<r>\n  <g>\n    <a>1</a>\n    <b/>\n  </g>\n  <data>\n    <value>x</value>\n  </data>\n"
               "  <data><value><v>1</v><v>2</v></value></data>\n</r>")
        << Layout::CompactEntries
        << QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\n  <g>\n    <a>1</a>\n    <b/>\n  </g>\n"
               "  <data><value>x</value></data>\n  <data><value><v>1</v><v>2</v></value></data>\n</r>\n");
}

void TestXmlDocumentWriter::text()
{
    QFETCH(QByteArray, source);
    QFETCH(XmlDocumentWriter::Layout, layout);
    QFETCH(QByteArray, expected);

    // The second argument holds the leading attribute names, which play no part in these rows.
    const XmlDocumentWriter writer(source, {}, layout);
    const QByteArray written = writer.toXml(parse(source)).value();
    // Line by line, so a failure names the first line that differs.
    QCOMPARE(QString::fromUtf8(written).split(QLatin1Char('\n')),
             QString::fromUtf8(expected).split(QLatin1Char('\n')));
    // What was written once comes out the same when read and written again.
    QCOMPARE(XmlDocumentWriter(written, {}, layout).toXml(parse(written)).value(), written);
    // A writer that learnt the text in the check before parsing writes the same.
    const auto [noted, doc] = notedWhileParsing(source, {}, layout);
    QCOMPARE(noted.toXml(doc).value(), written);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.xml"));
    // The document is parsed afresh for the write, which has to put the same bytes on the disk as
    // toXml returned.
    QVERIFY(writer.write(parse(source), path).isEmpty());
    QCOMPARE(readAll(path), written);
}

void TestXmlDocumentWriter::attributeOrder_data()
{
    // "set" and "removed" are the changes made to the element after parsing, the names in "set"
    // separated by commas. "order" is what the writer should give for the changed element.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QStringList>("leading");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QStringList>("order");

    // The leading names are name and id, yet id stays before name: they don't rearrange an element
    // that has its order from the source.
    QTest::addRow("the source's order, unsorted")
        << QByteArray("<r><e z=\"1\" id=\"2\" name=\"3\" a=\"4\"/></r>") << QStringList{"name", "id"}
        << QString() << QString() << QStringList{"z", "id", "name", "a"};
    QTest::addRow("a gained attribute after the element's own")
        << QByteArray("<r><e z=\"1\" a=\"2\"/></r>") << QStringList{"name", "id"} << "id" << QString()
        << QStringList{"z", "a", "id"};
    QTest::addRow("a removed attribute leaves the others in their order")
        << QByteArray("<r><e z=\"1\" m=\"2\" a=\"3\"/></r>") << QStringList() << QString() << "m"
        << QStringList{"z", "a"};
    // The names are set as name, b, id, a, note. The leading name and id come first, and the
    // remaining a, b and note are sorted, so the order of setting leaves no trace.
    QTest::addRow("a new element: the leading names in their order, then the others by name")
        << QByteArray("<r/>") << QStringList{"name", "id"} << "name,b,id,a,note" << QString()
        << QStringList{"name", "id", "a", "b", "note"};
    QTest::addRow("a new element without leading names: by name")
        << QByteArray("<r/>") << QStringList() << "name,b,id" << QString() << QStringList{"b", "id", "name"};
}

void TestXmlDocumentWriter::attributeOrder()
{
    QFETCH(QByteArray, source);
    QFETCH(QStringList, leading);
    QFETCH(QString, set);
    QFETCH(QString, removed);

    QDomDocument doc = parse(source);
    QDomElement element = doc.documentElement().firstChildElement();
    // The sources <r/> have no child, so the element is made here and the writer can know nothing
    // of it from the text.
    if (element.isNull()) {
        element = doc.documentElement().appendChild(doc.createElement(QStringLiteral("e"))).toElement();
    }
    for (const QString &name : set.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        element.setAttribute(name, QStringLiteral("v"));
    }
    if (!removed.isEmpty()) {
        element.removeAttribute(removed);
    }
    // Given the source and not the changed document, as the source alone holds the original order.
    const XmlDocumentWriter writer(source, leading);
    QTEST(writer.attributeNames(element), "order");
    // The same order from a writer that learnt the text in the check before parsing.
    const XmlDocumentWriter noted =
        notedWhileParsing(source, leading, XmlDocumentWriter::Layout::Indented).first;
    // The element belongs to the document parsed above, not to the one parsed while this writer
    // was learning. The order must not depend on which parse the element came from.
    QTEST(noted.attributeNames(element), "order");

    // The text holds them in that order too (a stream reader hands them over as written).
    QXmlStreamReader reader(writer.toXml(doc).value());
    // readNext() in the condition moves the reader on, so the loop needs no body. Should no
    // element e turn up, it stops at the end or at an error, and the empty list of attributes
    // fails the comparison.
    while (!reader.atEnd() &&
           !(reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"e")) {
    }
    QStringList inText;
    for (const QXmlStreamAttribute &attribute : reader.attributes()) {
        inText.append(attribute.name().toString());
    }
    QTEST(inText, "order");
}

void TestXmlDocumentWriter::refusedDocument_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");

    const QString cannotHold =
        QStringLiteral("Een tekst bevat een teken dat een XML-bestand niet kan bevatten");
    QTest::addRow("control character in a text") << "text" << QStringLiteral("a\u0001b") << cannotHold;
    QTest::addRow("U+FFFF in a text") << "text" << QStringLiteral("a\uffffb") << cannotHold;
    // A literal can't hold half a surrogate pair, so this one is built from the number.
    QTest::addRow("unpaired surrogate in a text") << "text" << QString(QChar(0xd800)) << cannotHold;
    QTest::addRow("control character in an attribute")
        << "attribute" << QStringLiteral("\u0007") << cannotHold;
    QTest::addRow("a name XML does not allow")
        << "element" << QStringLiteral("a b")
        << QStringLiteral("De tekst zou niet als XML terug te lezen zijn (regel 4, kolom 9");
}

void TestXmlDocumentWriter::refusedDocument()
{
    QFETCH(QString, where);
    QFETCH(QString, text);
    QFETCH(QString, reason);

    const QByteArray source("<w><e/></w>");
    QDomDocument doc = parse(source);
    QDomElement e = doc.documentElement().firstChildElement();
    if (where == QLatin1String("text")) {
        e.appendChild(doc.createTextNode(text));
    } else if (where == QLatin1String("attribute")) {
        e.setAttribute(QStringLiteral("a"), text);
    } else {
        // createElement takes the name "a b" as it is here, so the fault comes to light only when
        // the writer makes the text.
        e.appendChild(doc.createElement(text));
    }
    const XmlDocumentWriter writer(source);
    const QString failure = failureOf(writer.toXml(doc));
    QVERIFY2(!failure.isEmpty(), "the document was turned into text");
    QVERIFY2(failure.startsWith(reason), qPrintable(failure));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.xml"));
    // A good file stands at the path beforehand, so that the last comparison can show that a
    // refused write leaves it as it was.
    QVERIFY(XmlFile::save(source, path).isEmpty());
    const QString written = failureOf(writer.write(doc, path));
    QVERIFY2(!written.isEmpty(), "the document was written");
    // Expected is the message of XmlFile::cannotWrite for this path, without its last character.
    // The reason in the table may be just the beginning of the real one, so what follows it isn't
    // compared.
    QVERIFY2(
        written.startsWith(XmlFile::cannotWrite(path, reason).toString(TextTable::defaults()).chopped(1)),
        qPrintable(written));
    QCOMPARE(readAll(path), source);
}

// Runs with a QCoreApplication, so the tests need no display. Nothing here uses a window or a
// font.
QTEST_GUILESS_MAIN(TestXmlDocumentWriter)
#include "tst_xmldocumentwriter.moc"
