#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QByteArray;
class QDomDocument;
class QDomElement;

// Writes the word data file back in the form it was read. A QDomDocument keeps the attributes of an
// element unordered, so it would shuffle them on every save; this writer notes the order of each
// element's attributes in the text the document was parsed from, and writes them in that order.
// Attributes an element did not have in that text follow its own: "naam", then "soort", then any
// other by name. Elements, text, CDATA sections, comments, processing instructions and the
// document type are written as the document holds them, as indented UTF-8 with an XML
// declaration that says so.
class WordFileWriter
{
public:
    WordFileWriter() = default;
    // source: the text that the document to be written was parsed from.
    explicit WordFileWriter(const QByteArray &source);
    // A writer for the document just parsed from the file at path. A file that cannot be read (or
    // changed in between) only costs the order of the attributes, never an attribute.
    static WordFileWriter forFile(const QString &path);

    // The file's text; a failure when the document holds text that no XML file can hold.
    QByteArray toXml(const QDomDocument &doc) const;

    // Replaces the file at path as a whole through a QSaveFile: a failed or interrupted write leaves
    // the previous file as it was. A failure is thrown with the path and the reason.
    void write(const QDomDocument &doc, const QString &path) const;

    // The attribute names of element in the order they are written.
    QStringList attributeNames(const QDomElement &element) const;

private:
    // False when the document holds text that no XML file can hold.
    bool serialize(const QDomDocument &doc, QByteArray &bytes) const;

    // Keyed by the line and column at which the parser reported the element.
    QHash<qint64, QStringList> m_order;
};
