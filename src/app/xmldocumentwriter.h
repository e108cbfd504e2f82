#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QByteArray;
class QDomDocument;
class QDomElement;

// Writes a QDomDocument as the text of an XML file: UTF-8 under a declaration that says so (only a
// "standalone" the document declared is kept), the document type after it, then the document's
// comments, processing instructions and elements, each outside the document element on a line of
// its own. A character that no XML file can hold is refused, never written.
//
// A QDomDocument keeps the attributes of an element unordered, so it would shuffle them on every
// save. This writer notes the order of each element's attributes in the text the document was
// parsed from and writes them in that order. Attributes an element did not have in that text follow
// its own: the leading names given, in their order, then any other by name.
//
// Text is never touched: an element that holds text (or an entity reference) is written on one
// line with everything inside it. An element that holds only elements, comments and processing
// instructions has each of them on a line of its own, indented two spaces a level; under
// Layout::CompactEntries only when it holds two or more, so that an entry with its one value stays
// on one line.
class XmlDocumentWriter
{
public:
    enum class Layout
    {
        Indented,
        CompactEntries
    };

    XmlDocumentWriter() = default;
    // source: the text that the document to be written was parsed from.
    explicit XmlDocumentWriter(const QByteArray &source, const QStringList &leadingAttributes = {},
                               Layout layout = Layout::Indented);

    // The file's text; a failure, saying why, when the document cannot make an XML file.
    QByteArray toXml(const QDomDocument &doc) const;

    // Replaces the file at path whole (XmlFile::save): a failed write leaves the previous file as it
    // was. A failure is thrown with the path and the reason.
    void write(const QDomDocument &doc, const QString &path) const;

    // The attribute names of element in the order they are written.
    QStringList attributeNames(const QDomElement &element) const;

private:
    // The text, or an empty array with the reason in *problem.
    QByteArray serialize(const QDomDocument &doc, QString *problem) const;

    // Keyed by the line and column at which the parser reported the element.
    QHash<qint64, QStringList> m_order;
    QStringList m_leading;
    Layout m_layout = Layout::Indented;
};
