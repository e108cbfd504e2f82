#include "wordfilewriter.h"

#include "app/failure.h"
#include "app/xmlfile.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

qint64 positionKey(qint64 line, qint64 column)
{
    return (line << 32) | (column & 0xFFFFFFFF);
}

void writeNode(QXmlStreamWriter &out, const QDomNode &node, const WordFileWriter &writer)
{
    switch (node.nodeType()) {
    case QDomNode::ElementNode: {
        const QDomElement element = node.toElement();
        if (element.hasChildNodes()) {
            out.writeStartElement(element.nodeName());
        } else {
            out.writeEmptyElement(element.nodeName());
        }
        for (const QString &name : writer.attributeNames(element)) {
            out.writeAttribute(name, element.attribute(name));
        }
        if (element.hasChildNodes()) {
            for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
                writeNode(out, child, writer);
            }
            out.writeEndElement();
        }
        break;
    }
    case QDomNode::TextNode:
        out.writeCharacters(node.nodeValue());
        break;
    case QDomNode::CDATASectionNode:
        out.writeCDATA(node.nodeValue());
        break;
    case QDomNode::CommentNode:
        out.writeComment(node.nodeValue());
        break;
    case QDomNode::ProcessingInstructionNode: {
        const QDomProcessingInstruction pi = node.toProcessingInstruction();
        out.writeProcessingInstruction(pi.target(), pi.data());
        break;
    }
    case QDomNode::EntityReferenceNode:
        out.writeEntityReference(node.nodeName());
        break;
    case QDomNode::DocumentTypeNode: {
        QString text;
        QTextStream stream(&text);
        node.save(stream, 0);
        stream.flush();
        out.writeDTD(text.trimmed());
        break;
    }
    default:
        // Attributes, entities and notations are written with their element or document type.
        break;
    }
}

bool isDeclaration(const QDomNode &node)
{
    return node.isProcessingInstruction() && node.toProcessingInstruction().target() == QLatin1String("xml");
}

} // namespace

WordFileWriter::WordFileWriter(const QByteArray &source)
{
    // The same parser as QDomDocument's, so the positions are the ones its elements carry.
    QXmlStreamReader reader(source);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        QStringList names;
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute &attribute : attributes) {
            names.append(attribute.qualifiedName().toString());
        }
        if (!names.isEmpty()) {
            m_order.insert(positionKey(reader.lineNumber(), reader.columnNumber()), names);
        }
    }
}

WordFileWriter WordFileWriter::forFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return WordFileWriter();
    }
    return WordFileWriter(file.readAll());
}

QStringList WordFileWriter::attributeNames(const QDomElement &element) const
{
    QStringList present;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        present.append(attributes.item(i).nodeName());
    }

    QStringList names;
    if (element.lineNumber() >= 0) {
        const QStringList noted = m_order.value(positionKey(element.lineNumber(), element.columnNumber()));
        for (const QString &name : noted) {
            if (present.removeOne(name)) {
                names.append(name);
            }
        }
    }
    std::sort(present.begin(), present.end());
    for (const QString &first : {QStringLiteral("soort"), QStringLiteral("naam")}) {
        if (present.removeOne(first)) {
            present.prepend(first);
        }
    }
    return names + present;
}

QByteArray WordFileWriter::toXml(const QDomDocument &doc) const
{
    QByteArray bytes;
    if (!serialize(doc, bytes)) {
        throw Failure(QStringLiteral("The document holds characters that an XML file cannot hold."));
    }
    return bytes;
}

bool WordFileWriter::serialize(const QDomDocument &doc, QByteArray &bytes) const
{
    QXmlStreamWriter out(&bytes);
    out.setAutoFormatting(true);
    out.setAutoFormattingIndent(2);

    // The declaration always names UTF-8, whatever the file said before: that is what is written.
    // Only "standalone" is kept.
    static const QRegularExpression standalonePattern(
        QStringLiteral("standalone\\s*=\\s*[\"'](yes|no)[\"']"));
    QRegularExpressionMatch standalone;
    for (QDomNode node = doc.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (isDeclaration(node)) {
            standalone = standalonePattern.match(node.nodeValue());
            break;
        }
    }
    if (standalone.hasMatch()) {
        out.writeStartDocument(QStringLiteral("1.0"), standalone.captured(1) == QLatin1String("yes"));
    } else {
        out.writeStartDocument(QStringLiteral("1.0"));
    }
    // The document type is not among the document's children; it follows the declaration.
    const QDomDocumentType type = doc.doctype();
    if (!type.isNull() && !type.name().isEmpty()) {
        writeNode(out, type, *this);
    }
    for (QDomNode node = doc.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!isDeclaration(node)) {
            writeNode(out, node, *this);
        }
    }
    out.writeEndDocument();
    if (!bytes.endsWith('\n')) {
        bytes.append('\n');
    }
    // Text that no XML file can hold makes the writer fail; written anyway, the file could not be
    // read back.
    return !out.hasError();
}

void WordFileWriter::write(const QDomDocument &doc, const QString &path) const
{
    QByteArray bytes;
    if (!serialize(doc, bytes)) {
        throw Failure(XmlFile::cannotWrite(
            path, QStringLiteral("The words hold characters that an XML file cannot hold")));
    }
    XmlFile::save(bytes, path);
}
