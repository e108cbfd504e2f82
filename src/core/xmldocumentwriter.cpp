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

// Whether element holds nothing, or a single text or CDATA section: what a word holds.
bool holdsOneText(const QDomElement &element)
{
    const QDomNode first = element.firstChild();
    return first.isNull() || (first.nextSibling().isNull() && (first.isText() || first.isCDATASection()));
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
    NodeWriter(QXmlStreamWriter &out, const XmlDocumentWriter &writer, int fewestToSpread,
               const XmlDocumentWriter::Notes &notes)
        : m_out(out), m_writer(writer), m_fewestToSpread(fewestToSpread), m_notes(&notes)
    {
    }

    // The element written with other notes than the rest, and what the writing carries over.
    void setInner(const QDomElement *inner, const XmlDocumentWriter::Notes *notes)
    {
        m_inner = inner;
        m_innerNotes = notes;
    }
    void setCarried(XmlDocumentWriter::Carried *carried) { m_carried = carried; }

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
        const XmlDocumentWriter::Notes *outer = m_notes;
        if (m_inner && m_innerNotes && element == *m_inner) {
            m_notes = m_innerNotes;
        }
        if (m_carried) {
            carry(element);
        }
        // An element without children comes out as <name/>.
        m_out.writeStartElement(element.nodeName());
        for (const QString &name : m_writer.attributeNames(element, *m_notes)) {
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
        m_notes = outer;
    }

    // Tells the writer of the text what element, the next one written, had in the first text.
    void carry(const QDomElement &element)
    {
        const qsizetype place = m_written++;
        // An element the program created has no position, and so nothing of its own to carry.
        if (element.lineNumber() < 0) {
            return;
        }
        const qint64 key = positionKey(element.lineNumber(), element.columnNumber());
        XmlDocumentWriter::ElementNote note{m_notes->order.value(key), m_notes->defaults.value(key), {}};
        if (m_notes == m_innerNotes) {
            // The element as the program may have changed it: a default it lacks was removed.
            for (auto it = note.defaults.cbegin(); it != note.defaults.cend(); ++it) {
                if (!element.hasAttribute(it.key())) {
                    note.absent.append(it.key());
                }
            }
        } else {
            // As read, with the document type's defaults filled in again.
            note.absent = m_notes->absent.value(key);
        }
        if (!holdsOneText(element)) {
            note.line = XmlDocumentWriter::firstLine(element, *m_notes);
        }
        if (!note.order.isEmpty() || !note.defaults.isEmpty() || !note.absent.isEmpty() || note.line >= 0) {
            m_carried->notes.insert(place, std::move(note));
        }
    }

    QXmlStreamWriter &m_out;
    const XmlDocumentWriter &m_writer;
    int m_fewestToSpread;
    const XmlDocumentWriter::Notes *m_notes;
    const QDomElement *m_inner = nullptr;
    const XmlDocumentWriter::Notes *m_innerNotes = nullptr;
    XmlDocumentWriter::Carried *m_carried = nullptr;
    qsizetype m_written = 0;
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
        } else if (!m_carried) {
            names.append(attribute.qualifiedName().toString());
        }
    }
    const qint64 key = positionKey(reader.lineNumber(), reader.columnNumber());
    const qsizetype place = m_elementsNoted++;
    if (m_carried) {
        // A text this program wrote: each element has the order and the defaults of the text it
        // came from; what the document type fills in here, the writing left out.
        if (!defaults.isEmpty()) {
            m_notes.filled.insert(key, defaults);
        }
        const auto carried = m_carried->notes.constFind(place);
        if (carried == m_carried->notes.cend()) {
            return;
        }
        names = carried->order;
        defaults = carried->defaults;
        if (!carried->absent.isEmpty()) {
            m_notes.absent.insert(key, carried->absent);
        }
        if (carried->line >= 0) {
            m_notes.lines.insert(key, carried->line);
        }
    }
    if (!names.isEmpty()) {
        m_notes.order.insert(key, names);
    }
    if (!defaults.isEmpty()) {
        m_notes.defaults.insert(key, defaults);
    }
}

XmlDocumentWriter
XmlDocumentWriter::written(const QByteArray &text, Carried carried,
                           const std::function<void(const QXmlStreamReader &)> &observe) const
{
    XmlDocumentWriter writer(m_leading, m_layout);
    writer.m_carried = std::move(carried);
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        reader.readNext();
        writer.note(reader);
        if (observe) {
            observe(reader);
        }
    }
    writer.m_carried.reset();
    return writer;
}

XmlDocumentWriter::Notes XmlDocumentWriter::notesWithin(QDomElement top) const
{
    Notes notes;
    QDomNode node = top;
    while (!node.isNull()) {
        if (QDomElement element = node.toElement(); !element.isNull() && element.lineNumber() >= 0) {
            const qint64 key = positionKey(element.lineNumber(), element.columnNumber());
            const QHash<QString, QString> defaults = m_notes.defaults.value(key);
            if (const auto filled = m_notes.filled.constFind(key); filled != m_notes.filled.cend()) {
                for (auto it = filled->cbegin(); it != filled->cend(); ++it) {
                    if (!defaults.contains(it.key())) {
                        element.removeAttribute(it.key());
                    }
                }
            }
            for (const QString &name : m_notes.absent.value(key)) {
                element.removeAttribute(name);
            }
            if (const auto line = m_notes.lines.constFind(key); line != m_notes.lines.cend()) {
                notes.lines.insert(key, *line);
            }
            if (const auto order = m_notes.order.constFind(key); order != m_notes.order.cend()) {
                notes.order.insert(key, *order);
            }
            if (!defaults.isEmpty()) {
                notes.defaults.insert(key, defaults);
            }
        }
        // The next node in document order inside top.
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        while (!node.isNull() && node != top && node.nextSibling().isNull()) {
            node = node.parentNode();
        }
        node = node.isNull() || node == top ? QDomNode() : node.nextSibling();
    }
    return notes;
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

qint64 XmlDocumentWriter::firstLine(const QDomElement &element, const Notes &notes)
{
    if (element.lineNumber() < 0) {
        return -1;
    }
    return notes.lines.value(positionKey(element.lineNumber(), element.columnNumber()), element.lineNumber());
}

QStringList XmlDocumentWriter::attributeNames(const QDomElement &element) const
{
    return attributeNames(element, m_notes);
}

QStringList XmlDocumentWriter::attributeNames(const QDomElement &element, const Notes &notes) const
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
        for (const auto *filledIn : {&notes.defaults, &notes.filled}) {
            const QHash<QString, QString> defaults = filledIn->value(key);
            for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
                if (element.attribute(it.key()) == it.value()) {
                    present.removeOne(it.key());
                }
            }
        }
        const QStringList noted = notes.order.value(key);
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
    return toXml(doc, QDomElement(), Notes(), nullptr);
}

Result<QByteArray> XmlDocumentWriter::toXml(const QDomDocument &doc, const QDomElement &inner,
                                            const Notes &innerNotes, Carried *carried) const
{
    Wording problem;
    QByteArray bytes = serialize(doc, &problem, inner.isNull() ? nullptr : &inner, &innerNotes, carried);
    if (!problem.isEmpty()) {
        return Outcome::failure(problem);
    }
    return bytes;
}

Outcome XmlDocumentWriter::write(const QDomDocument &doc, const QString &path) const
{
    Wording problem;
    const QByteArray bytes = serialize(doc, &problem, nullptr, nullptr, nullptr);
    if (!problem.isEmpty()) {
        return Outcome::failure(XmlFile::cannotWrite(path, problem));
    }
    return XmlFile::save(bytes, path);
}

QByteArray XmlDocumentWriter::serialize(const QDomDocument &doc, Wording *problem, const QDomElement *inner,
                                        const Notes *innerNotes, Carried *carried) const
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
    NodeWriter nodes(output.writer(), *this, m_layout == Layout::CompactEntries ? 2 : 1, m_notes);
    nodes.setInner(inner, innerNotes);
    nodes.setCarried(carried);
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
