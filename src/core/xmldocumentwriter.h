// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/outcome.h"
#include "core/wording.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class QByteArray;
class QDomDocument;
class QDomDocumentType;
class QDomNode;
class QDomElement;
class QXmlStreamReader;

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
// A QDomDocument also keeps of the document type only its name and identifiers, and gives every
// element the attributes that the document type declares with a default. This writer writes the
// document type declaration back as the text had it, its internal subset whole, and leaves out an
// attribute that the text did not write and that still has its declared default.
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

    // What the writer knows of elements: the order of each one's attributes and the attributes the
    // document type filled in, by the place at which the parser reported the element in one text.
    struct Notes
    {
        QHash<qint64, QStringList> order;
        QHash<qint64, QHash<QString, QString>> defaults;
        // Attributes the document type filled in that the first text did not have either: a
        // writer made after writing() knows them apart from the defaults the first text had.
        QHash<qint64, QHash<QString, QString>> filled;
        // Attributes with a default that the program removed: the first document model no longer
        // had them, though the document type fills them in again.
        QHash<qint64, QStringList> absent;
        // The line at which the first text had an element that holds more than one text: a message
        // about its content names that line (firstLine()).
        QHash<qint64, qint64> lines;
    };

    // What the first text had of one element: its attributes' order, those the document type filled
    // in, and those of them since removed.
    struct ElementNote
    {
        QStringList order;
        QHash<QString, QString> defaults;
        QStringList absent;
        qint64 line = -1;
    };

    // What a writing tells the writer of the text it wrote (written()), so that this text, parsed
    // again and written again, comes out as the first writer would write it: the order and the
    // defaults each element had in the first text, by the element's place among the elements written.
    struct Carried
    {
        QHash<qsizetype, ElementNote> notes;
    };

    XmlDocumentWriter() = default;
    // source: the text that the document to be written was parsed from.
    explicit XmlDocumentWriter(const QByteArray &source, const QStringList &leadingAttributes = {},
                               Layout layout = Layout::Indented);
    // A writer that learns the text through note() instead, token by token.
    XmlDocumentWriter(const QStringList &leadingAttributes, Layout layout);

    // Learns from the token the reader is on (a reader without namespace processing, as the
    // document model's). A writer that noted every token of a text, in order, writes as the one
    // made from that text: another pass over the text, such as XmlFile::refusal(), can teach it.
    void note(const QXmlStreamReader &reader);

    // The file's text; a failure, saying why, when the document cannot make an XML file.
    Result<QByteArray> toXml(const QDomDocument &doc) const;
    // The same, where the element `inner` of doc (and everything inside it) was parsed from another
    // text than the rest and is written with the notes of that text (notesWithin()). `carried`
    // receives what written() needs to make the writer of the text that comes out.
    Result<QByteArray> toXml(const QDomDocument &doc, const QDomElement &inner, const Notes &innerNotes,
                             Carried *carried) const;

    // The writer of text, which toXml() wrote and told `carried` of: it writes a document parsed
    // from text as this writer would have written the document that text was written from.
    // `observe` sees every token of text as the writer learns it.
    XmlDocumentWriter written(const QByteArray &text, Carried carried,
                              const std::function<void(const QXmlStreamReader &)> &observe = {}) const;

    // The notes of top and every element inside it, for writing top later inside a document parsed
    // again (toXml() with inner). The attributes that the document type filled in and that the first
    // text neither had nor had as defaults are removed from these elements, as they were never in
    // the first document model.
    Notes notesWithin(QDomElement top) const;

    // The line at which the first text had element, which notes (notesWithin()) were taken of: its
    // own line unless it holds more than a single text and came from a text this program wrote.
    static qint64 firstLine(const QDomElement &element, const Notes &notes);

    // Replaces the file at path whole (XmlFile::save): a failed write leaves the previous file as it
    // was. Fails with the path and the reason.
    Outcome write(const QDomDocument &doc, const QString &path) const;

    // The attribute names of element in the order they are written; an attribute the document type
    // filled in with its default is not among them.
    QStringList attributeNames(const QDomElement &element) const;
    QStringList attributeNames(const QDomElement &element, const Notes &notes) const;

    // The document type declaration to write: as the source text had it.
    QString doctypeText(const QDomDocumentType &type) const;
    // Whether node came from inside the document type declaration, which writes it already.
    bool insideDoctype(const QDomNode &node) const;

private:
    // The text, or an empty array with the reason in *problem.
    QByteArray serialize(const QDomDocument &doc, Wording *problem, const QDomElement *inner,
                         const Notes *innerNotes, Carried *carried) const;

    Notes m_notes;
    // While learning a text written by another writer: what that writer carried over, and how many
    // elements were noted.
    std::optional<Carried> m_carried;
    qsizetype m_elementsNoted = 0;
    QString m_doctype; // the declaration as the text had it
    // The places of the comments and processing instructions of its internal subset, which the
    // document model also lists among the document's children.
    QSet<qint64> m_insideDoctype;
    // The comments and processing instructions before the document type declaration ended: their
    // character offsets and places.
    QList<std::pair<qint64, qint64>> m_beforeDoctype;
    QStringList m_leading;
    Layout m_layout = Layout::Indented;
};
