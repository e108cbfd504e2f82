#include "translationeditor.h"

#include "app/failure.h"
#include "app/xmlfile.h"

#include <QDomDocument>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace TranslationEditor {
namespace {

// The attribute names of every element of source, in document order, each in the order written.
// A document keeps attributes unordered; this lets the file be written back as it was read.
QList<QStringList> attributeOrder(const QByteArray &source)
{
    QList<QStringList> order;
    QXmlStreamReader reader(source);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            QStringList names;
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                names.append(attribute.qualifiedName().toString());
            }
            order.append(names);
        }
    }
    return order;
}

class ResourceWriter
{
public:
    ResourceWriter(QByteArray *bytes, QList<QStringList> order)
        : m_bytes(bytes), m_writer(bytes), m_order(std::move(order))
    {
    }

    // False when the document holds a character that no XML file can hold.
    bool write(const QDomDocument &doc)
    {
        m_writer.writeStartDocument(QStringLiteral("1.0"));
        for (QDomNode node = doc.firstChild(); !node.isNull(); node = node.nextSibling()) {
            // The declaration is written anew, always as UTF-8, which is what the file holds.
            if (node.isProcessingInstruction() && node.nodeName() == QLatin1String("xml")) {
                continue;
            }
            m_writer.writeCharacters(QStringLiteral("\n"));
            writeNode(node, 0);
        }
        m_writer.writeEndDocument();
        if (!m_bytes->endsWith('\n')) {
            m_bytes->append('\n');
        }
        return !m_writer.hasError();
    }

private:
    // Elements are met in document order. The save only appends to the root, so the elements that
    // came from the file are met first and in the order the file had them.
    QStringList attributeNames(const QDomElement &element)
    {
        QStringList names;
        if (m_elementIndex < m_order.size()) {
            names = m_order.at(m_elementIndex);
        }
        ++m_elementIndex;
        const QDomNamedNodeMap attributes = element.attributes();
        QStringList rest;
        for (int i = 0; i < attributes.size(); ++i) {
            const QString name = attributes.item(i).nodeName();
            if (!names.contains(name)) {
                rest.append(name);
            }
        }
        // New attributes: an entry's name before its language, then any other by name.
        std::sort(rest.begin(), rest.end(), [](const QString &a, const QString &b) {
            const auto rank = [](const QString &n) {
                return n == QLatin1String("name") ? 0 : n == QLatin1String("id") ? 1 : 2;
            };
            return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
        });
        names += rest;
        names.removeIf([&element](const QString &name) { return !element.hasAttribute(name); });
        return names;
    }

    // The file's shape: an element with several children and no text of its own (the root, the
    // languages) has each child on a line of its own; everything else, an entry with its value
    // included, stays on one line. Text is never touched.
    static bool spreadsOverLines(const QDomNode &element)
    {
        const QDomNodeList children = element.childNodes();
        if (children.size() < 2) {
            return false;
        }
        for (int i = 0; i < children.size(); ++i) {
            if (children.at(i).isText() || children.at(i).isEntityReference()) {
                return false;
            }
        }
        return true;
    }

    void writeNode(const QDomNode &node, int depth)
    {
        switch (node.nodeType()) {
        case QDomNode::ElementNode: {
            const QDomElement element = node.toElement();
            m_writer.writeStartElement(element.tagName());
            for (const QString &name : attributeNames(element)) {
                m_writer.writeAttribute(name, element.attribute(name));
            }
            const bool spread = spreadsOverLines(node);
            const QString indent(2 * (depth + 1), QLatin1Char(' '));
            for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
                if (spread) {
                    m_writer.writeCharacters(QLatin1Char('\n') + indent);
                }
                writeNode(child, depth + 1);
            }
            if (spread) {
                m_writer.writeCharacters(QLatin1Char('\n') + indent.left(2 * depth));
            }
            m_writer.writeEndElement();
            break;
        }
        case QDomNode::TextNode:
            m_writer.writeCharacters(node.toText().data());
            break;
        case QDomNode::CDATASectionNode:
            m_writer.writeCDATA(node.toCDATASection().data());
            break;
        case QDomNode::CommentNode:
            m_writer.writeComment(node.toComment().data());
            break;
        case QDomNode::ProcessingInstructionNode:
            m_writer.writeProcessingInstruction(node.nodeName(), node.toProcessingInstruction().data());
            break;
        case QDomNode::EntityReferenceNode:
            m_writer.writeEntityReference(node.nodeName());
            break;
        case QDomNode::DocumentTypeNode: {
            QString dtd;
            QTextStream stream(&dtd);
            node.save(stream, 0);
            m_writer.writeDTD(dtd.trimmed());
            break;
        }
        default:
            break;
        }
    }

    QByteArray *m_bytes;
    QXmlStreamWriter m_writer;
    QList<QStringList> m_order;
    qsizetype m_elementIndex = 0;
};

} // namespace

QList<EditorRow> buildRows(const QList<TResource> &table, const QStringList &languageIds)
{
    QList<EditorRow> rows;
    if (languageIds.isEmpty()) {
        return rows;
    }
    const QString &source = languageIds.first();
    const qsizetype n = languageIds.size();

    for (const TResource &entry : table) {
        if (entry.sId != source) {
            continue;
        }
        EditorRow row{entry.sName, QStringList()};
        row.cells.resize(n);
        // An id listed twice: every column of the source language shows the source text.
        for (qsizetype k = 0; k < n; ++k) {
            if (languageIds.at(k) == source) {
                row.cells[k] = entry.sValue;
            }
        }
        rows.append(row);
    }

    for (const TResource &entry : table) {
        if (entry.sId == source) {
            continue;
        }
        for (qsizetype r = rows.size() - 1; r >= 0; --r) {
            if (rows.at(r).sName != entry.sName) {
                continue;
            }
            for (qsizetype k = 1; k < n; ++k) {
                if (languageIds.at(k) == entry.sId) {
                    rows[r].cells[k] = entry.sValue;
                }
            }
            break;
        }
    }
    return rows;
}

void SaveResourceString(QDomElement xRoot, const QString &sNam, const QString &sId, const QString &sVal)
{
    if (xRoot.isNull()) {
        return;
    }
    QDomDocument doc = xRoot.ownerDocument();
    const QString dataTag = QStringLiteral("data");
    const QString valueTag = QStringLiteral("value");
    for (QDomNode node = xRoot.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement() || node.nodeName() != dataTag ||
            getAttribute(node, QStringLiteral("name")) != sNam ||
            getAttribute(node, QStringLiteral("id")) != sId) {
            continue;
        }
        QDomElement value = node.firstChildElement(valueTag);
        if (value.isNull()) {
            // An entry without a value reads as the empty text: it stays as it is unless a text was
            // typed for it, which would otherwise be lost.
            if (sVal.isEmpty()) {
                return;
            }
            value = node.appendChild(doc.createElement(valueTag)).toElement();
        }
        while (value.hasChildNodes()) {
            value.removeChild(value.firstChild());
        }
        if (!sVal.isEmpty()) {
            value.appendChild(doc.createTextNode(sVal));
        }
        return;
    }

    QDomElement data = doc.createElement(dataTag);
    data.setAttribute(QStringLiteral("name"), sNam);
    data.setAttribute(QStringLiteral("id"), sId);
    QDomElement value = doc.createElement(valueTag);
    if (!sVal.isEmpty()) {
        value.appendChild(doc.createTextNode(sVal));
    }
    data.appendChild(value);
    xRoot.appendChild(data);
}

void save(const QString &path, const QStringList &columnIds, const QList<EditorRow> &rows)
{
    const QByteArray source = XmlFile::readBytes(path);
    QDomDocument doc = XmlFile::parse(source, path);
    const QDomElement root = doc.documentElement();
    for (const EditorRow &row : rows) {
        // A row never writes a language it holds no cell for.
        const qsizetype cells = std::min(columnIds.size(), row.cells.size());
        for (qsizetype c = 0; c < cells; ++c) {
            // The later columns of an id listed twice mirror the first one; writing them again
            // could only put back an older text.
            if (columnIds.indexOf(columnIds.at(c)) != c) {
                continue;
            }
            SaveResourceString(root, row.sName, columnIds.at(c), row.cells.at(c));
        }
    }

    QByteArray bytes;
    // A text the translator typed may hold a character that no XML file can hold. The file is then
    // not written: it would read back as nothing at all, or without that character.
    QString message;
    int line = 0;
    int column = 0;
    if (!ResourceWriter(&bytes, attributeOrder(source)).write(doc)) {
        throw Failure(XmlFile::cannotWrite(
            path, QStringLiteral("a text holds a character that an XML file cannot hold")));
    }
    if (!QDomDocument().setContent(bytes, &message, &line, &column)) {
        throw Failure(XmlFile::cannotWrite(
            path, QStringLiteral("the texts do not make a valid XML file (line %1, column %2: %3)")
                      .arg(line)
                      .arg(column)
                      .arg(message)));
    }
    XmlFile::save(bytes, path);
}

} // namespace TranslationEditor
