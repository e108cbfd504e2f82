// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xmldocumentwriter.h"

#include "xmlfile.h"
#include "xmloutput.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <optional>

namespace {

qint64 positionKey(qint64 line, qint64 column)
{
    return (line << 32) | (column & 0xFFFFFFFF);
}

bool isDeclaration(const QDomNode &node)
{
    return node.isProcessingInstruction() && node.toProcessingInstruction().target() == QLatin1String("xml");
}

bool isTextual(const QDomNode &node)
{
    switch (node.nodeType()) {
    case QDomNode::TextNode:
    case QDomNode::CDATASectionNode:
    case QDomNode::EntityReferenceNode:
        return true;
    default:
        return false;
    }
}

// Writes the nodes of one document; the line breaks and indentation are all its own.
class NodeWriter
{
public:
    // fewestToSpread: how many children an element holding no text needs to have them on lines of
    // their own.
    NodeWriter(QXmlStreamWriter &out, const XmlDocumentWriter &writer, int fewestToSpread)
        : m_out(out), m_writer(writer), m_fewestToSpread(fewestToSpread)
    {
    }

    // mayIndent: white space may go between node's children. It may not inside an element that
    // holds text, where it would become part of that text, nor inside an entry kept on one line.
    void write(const QDomNode &node, int depth, bool mayIndent)
    {
        switch (node.nodeType()) {
        case QDomNode::ElementNode:
            writeElement(node.toElement(), depth, mayIndent);
            break;
        case QDomNode::TextNode:
            m_out.writeCharacters(node.nodeValue());
            break;
        case QDomNode::CDATASectionNode:
            m_out.writeCDATA(node.nodeValue());
            break;
        case QDomNode::CommentNode:
            m_out.writeComment(node.nodeValue());
            break;
        case QDomNode::ProcessingInstructionNode: {
            const QDomProcessingInstruction pi = node.toProcessingInstruction();
            m_out.writeProcessingInstruction(pi.target(), pi.data());
            break;
        }
        case QDomNode::EntityReferenceNode:
            m_out.writeEntityReference(node.nodeName());
            break;
        case QDomNode::DocumentTypeNode:
            m_out.writeDTD(m_writer.doctypeText(node.toDocumentType()));
            break;
        default:
            // Attributes, entities and notations are written with their element or document type.
            break;
        }
    }

private:
    bool spreadsOverLines(const QDomElement &element) const
    {
        const QDomNodeList children = element.childNodes();
        if (children.size() < m_fewestToSpread) {
            return false;
        }
        for (int i = 0; i < children.size(); ++i) {
            if (isTextual(children.at(i))) {
                return false;
            }
        }
        return true;
    }

    void writeElement(const QDomElement &element, int depth, bool mayIndent)
    {
        // An element without children comes out as <name/>.
        m_out.writeStartElement(element.nodeName());
        for (const QString &name : m_writer.attributeNames(element)) {
            m_out.writeAttribute(name, element.attribute(name));
        }
        const bool spread = mayIndent && spreadsOverLines(element);
        const QString indent = QLatin1Char('\n') + QString(2 * depth, QLatin1Char(' '));
        const QString childIndent = indent + QStringLiteral("  ");
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (spread) {
                m_out.writeCharacters(childIndent);
            }
            write(child, depth + 1, spread);
        }
        if (spread) {
            m_out.writeCharacters(indent);
        }
        m_out.writeEndElement();
    }

    QXmlStreamWriter &m_out;
    const XmlDocumentWriter &m_writer;
    int m_fewestToSpread;
};

} // namespace

XmlDocumentWriter::XmlDocumentWriter(const QByteArray &source, const QStringList &leadingAttributes,
                                     Layout layout)
    : XmlDocumentWriter(leadingAttributes, layout)
{
    // The same parser as QDomDocument's, so the positions are the ones its elements carry.
    QXmlStreamReader reader(source);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        reader.readNext();
        note(reader);
    }
}

XmlDocumentWriter::XmlDocumentWriter(const QStringList &leadingAttributes, Layout layout)
    : m_leading(leadingAttributes), m_layout(layout)
{
}

void XmlDocumentWriter::note(const QXmlStreamReader &reader)
{
    // The reader reports the comments and instructions inside the document type declaration
    // before the declaration itself, which it reports whole once it has ended.
    const QXmlStreamReader::TokenType token = reader.tokenType();
    if (token == QXmlStreamReader::Comment || token == QXmlStreamReader::ProcessingInstruction) {
        if (m_doctype.isEmpty()) {
            m_beforeDoctype.append(
                {reader.characterOffset(), positionKey(reader.lineNumber(), reader.columnNumber())});
        }
        return;
    }
    if (token == QXmlStreamReader::DTD) {
        const QString text = reader.text().toString();
        m_doctype = text.trimmed();
        const qint64 begin = reader.characterOffset() - text.size();
        for (const auto &[offset, place] : std::as_const(m_beforeDoctype)) {
            if (offset > begin) {
                m_insideDoctype.insert(place);
            }
        }
        return;
    }
    if (token != QXmlStreamReader::StartElement) {
        return;
    }
    QStringList names;
    QHash<QString, QString> defaults;
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.isDefault()) {
            defaults.insert(attribute.qualifiedName().toString(), attribute.value().toString());
        } else {
            names.append(attribute.qualifiedName().toString());
        }
    }
    const qint64 key = positionKey(reader.lineNumber(), reader.columnNumber());
    if (!names.isEmpty()) {
        m_order.insert(key, names);
    }
    if (!defaults.isEmpty()) {
        m_defaults.insert(key, defaults);
    }
}

bool XmlDocumentWriter::insideDoctype(const QDomNode &node) const
{
    return node.lineNumber() >= 0 &&
           m_insideDoctype.contains(positionKey(node.lineNumber(), node.columnNumber()));
}

QString XmlDocumentWriter::doctypeText(const QDomDocumentType &type) const
{
    if (!m_doctype.isEmpty()) {
        return m_doctype;
    }
    // A document type the text did not have: its name and identifiers.
    QString text;
    QTextStream stream(&text);
    type.save(stream, 0);
    stream.flush();
    return text.trimmed();
}

QStringList XmlDocumentWriter::attributeNames(const QDomElement &element) const
{
    QStringList present;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        present.append(attributes.item(i).nodeName());
    }

    QStringList names;
    // An element the program created has no position, and so no order of its own.
    if (element.lineNumber() >= 0) {
        const qint64 key = positionKey(element.lineNumber(), element.columnNumber());
        const QHash<QString, QString> defaults = m_defaults.value(key);
        for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
            if (element.attribute(it.key()) == it.value()) {
                present.removeOne(it.key());
            }
        }
        const QStringList noted = m_order.value(key);
        for (const QString &name : noted) {
            if (present.removeOne(name)) {
                names.append(name);
            }
        }
    }
    for (const QString &name : m_leading) {
        if (present.removeOne(name)) {
            names.append(name);
        }
    }
    std::sort(present.begin(), present.end());
    return names + present;
}

Result<QByteArray> XmlDocumentWriter::toXml(const QDomDocument &doc) const
{
    Wording problem;
    QByteArray bytes = serialize(doc, &problem);
    if (!problem.isEmpty()) {
        return Outcome::failure(problem);
    }
    return bytes;
}

Outcome XmlDocumentWriter::write(const QDomDocument &doc, const QString &path) const
{
    Wording problem;
    const QByteArray bytes = serialize(doc, &problem);
    if (!problem.isEmpty()) {
        return Outcome::failure(XmlFile::cannotWrite(path, problem));
    }
    return XmlFile::save(bytes, path);
}

QByteArray XmlDocumentWriter::serialize(const QDomDocument &doc, Wording *problem) const
{
    // The declaration always names UTF-8, whatever the file said before: that is what is written.
    // Only "standalone" is kept.
    static const QRegularExpression standalonePattern(
        QStringLiteral("standalone\\s*=\\s*[\"'](yes|no)[\"']"));
    std::optional<bool> standalone;
    for (QDomNode node = doc.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (isDeclaration(node)) {
            const QRegularExpressionMatch match = standalonePattern.match(node.nodeValue());
            if (match.hasMatch()) {
                standalone = match.captured(1) == QLatin1String("yes");
            }
            break;
        }
    }
    XmlOutput output(QStringLiteral("1.0"), standalone);
    NodeWriter nodes(output.writer(), *this, m_layout == Layout::CompactEntries ? 2 : 1);
    // The document type is not among the document's children; it follows the declaration.
    const QDomDocumentType type = doc.doctype();
    if (!type.isNull() && !type.name().isEmpty()) {
        output.startTopLevelNode();
        nodes.write(type, 0, true);
    }
    for (QDomNode node = doc.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!isDeclaration(node) && !insideDoctype(node)) {
            output.startTopLevelNode();
            nodes.write(node, 0, true);
        }
    }
    return output.finish(problem);
}
