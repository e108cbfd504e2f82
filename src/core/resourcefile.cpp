// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resourcefile.h"

#include "core/texts.h"
#include "core/xmlfile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace ResourceFile {
namespace {

// What one pass over the file finds, before it is taken in the order the file is read in: the
// languages first, then the entries.
class Scan
{
public:
    // Takes the reader's token: called for each one, in order.
    void take(const QXmlStreamReader &reader);

    // What the reading gives: nothing for a file that is not well-formed; else as far as the
    // languages and then the entries could be read.
    ResourceReading reading() const;

private:
    // An element whose text is taken: an empty element gives the empty text, an element holding
    // one text (or CDATA section, which counts as text) gives that text, anything else (another
    // element, a comment, a processing instruction, two texts) cannot be read.
    struct ElementText
    {
        int nodes = 0;
        bool onlyText = true;
        QString text;
        bool readable() const { return nodes == 0 || (nodes == 1 && onlyText); }
        QString value() const { return nodes == 0 ? QString() : text; }
    };
    struct Data
    {
        QString name;
        QString id;
        bool valueSeen = false;
        ElementText value;
    };
    enum class Inside
    {
        Other,
        LanguageText,
        ValueText
    };

    void addNode(const QXmlStreamReader &reader, bool isText);

    bool m_broken = false;
    int m_depth = 0;
    Inside m_inside = Inside::Other;
    // The languages element is the root's first of that name; its language elements are read.
    bool m_languagesSeen = false;
    bool m_inLanguages = false;
    QStringList m_languageIds;
    QList<ElementText> m_languageNames;
    // The root's data elements, each with its first value element's text.
    bool m_inData = false;
    QList<Data> m_data;
};

void Scan::addNode(const QXmlStreamReader &reader, bool isText)
{
    ElementText *element = nullptr;
    if (m_inside == Inside::LanguageText && m_depth == 3) {
        element = &m_languageNames.last();
    } else if (m_inside == Inside::ValueText && m_depth == 3) {
        element = &m_data.last().value;
    }
    if (!element) {
        return;
    }
    ++element->nodes;
    if (isText) {
        element->text = reader.text().toString();
    } else {
        element->onlyText = false;
    }
}

void Scan::take(const QXmlStreamReader &reader)
{
    if (m_broken) {
        return;
    }
    switch (reader.tokenType()) {
    case QXmlStreamReader::Invalid:
        m_broken = true;
        return;
    case QXmlStreamReader::StartElement: {
        // A child element of a text's element is one of its nodes.
        addNode(reader, false);
        ++m_depth;
        const QStringView name = reader.qualifiedName();
        if (m_depth == 2) {
            if (name == QLatin1String("languages") && !m_languagesSeen) {
                m_languagesSeen = true;
                m_inLanguages = true;
            } else if (name == QLatin1String("data")) {
                m_inData = true;
                m_data.append({reader.attributes().value(QLatin1String("name")).toString(),
                               reader.attributes().value(QLatin1String("id")).toString(),
                               false,
                               {}});
            }
        } else if (m_depth == 3 && m_inLanguages && name == QLatin1String("language")) {
            m_languageIds.append(reader.attributes().value(QLatin1String("id")).toString());
            m_languageNames.append(ElementText());
            m_inside = Inside::LanguageText;
        } else if (m_depth == 3 && m_inData && name == QLatin1String("value") && !m_data.last().valueSeen) {
            m_data.last().valueSeen = true;
            m_inside = Inside::ValueText;
        }
        return;
    }
    case QXmlStreamReader::EndElement:
        if (m_depth == 3) {
            m_inside = Inside::Other;
        } else if (m_depth == 2) {
            m_inLanguages = false;
            m_inData = false;
        }
        --m_depth;
        return;
    case QXmlStreamReader::Characters:
        // Text of white space alone is no node of the document, as the document model reads it;
        // a CDATA section is.
        if (reader.isCDATA() || (!reader.isWhitespace() && !reader.text().trimmed().isEmpty())) {
            addNode(reader, true);
        }
        return;
    case QXmlStreamReader::Comment:
    case QXmlStreamReader::ProcessingInstruction:
    case QXmlStreamReader::EntityReference:
        addNode(reader, false);
        return;
    default:
        return;
    }
}

ResourceReading Scan::reading() const
{
    ResourceReading reading;
    if (m_broken || m_depth != 0) {
        return reading;
    }
    reading.languagesRead = true;
    for (qsizetype i = 0; i < m_languageIds.size(); ++i) {
        if (!m_languageNames.at(i).readable()) {
            return reading;
        }
        reading.languageIds.append(m_languageIds.at(i));
        reading.languageItems.append(languageItem(m_languageNames.at(i).value(), m_languageIds.at(i)));
    }

    // The entries are read also without a language to take texts from: the translation page shows
    // them from its first opening.
    reading.entriesRead = true;
    for (const Data &data : m_data) {
        if (data.valueSeen && !data.value.readable()) {
            return reading;
        }
        if (data.name.isEmpty() || data.id.isEmpty()) {
            continue;
        }
        const QString value = data.value.value();
        reading.entries.append({data.name, data.id, value});
    }
    reading.complete = true;
    return reading;
}

} // namespace

void applyTexts(const ResourceReading &reading, const QString &languageId, Texts &texts)
{
    if (languageId.isEmpty()) {
        return;
    }
    for (const ResourceEntry &entry : reading.entries) {
        // An empty value is kept in the table for the editor but leaves the built-in text in force.
        if (entry.languageId == languageId && !entry.text.isEmpty()) {
            TextTable::assign(texts, entry.name, entry.text);
        }
    }
}

ResourceReading read(const QString &path, const QString &languageId, Texts &texts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return ResourceReading();
    }
    return readContent(file.readAll(), languageId, texts);
}

ResourceReading readContent(const QByteArray &content, const QString &languageId, Texts &texts)
{
    // One pass: the check that refuses entities and too deep nesting, as every file the program
    // reads is, reads the languages and entries on its way.
    Scan scan;
    if (!XmlFile::refusal(content, XmlFile::MaxSize, [&scan](const QXmlStreamReader &reader) {
             scan.take(reader);
         }).isEmpty()) {
        return ResourceReading();
    }
    const ResourceReading reading = scan.reading();
    applyTexts(reading, languageId, texts);
    return reading;
}

QString languageItem(const QString &name, const QString &id)
{
    return name + QStringLiteral(" (") + id + QLatin1Char(')');
}

QString idFromItem(const QString &item)
{
    const qsizetype open = item.lastIndexOf(QLatin1Char('('));
    if (open < 0) {
        return QString();
    }
    // The closing ")" is taken to be the item's last character, whatever it is.
    const qsizetype length = item.size() - open - 2;
    return length > 0 ? item.mid(open + 1, length) : QString();
}

bool holdsItem(const QStringList &items, const QString &item)
{
    return items.contains(item, Qt::CaseInsensitive);
}

int itemToSelect(const QStringList &items, const QString &languageId)
{
    const QString wanted = QLatin1Char('(') + languageId + QLatin1Char(')');
    for (qsizetype i = items.size() - 1; i >= 1; --i) {
        if (items.at(i).contains(wanted)) {
            return int(i);
        }
    }
    return items.isEmpty() ? -1 : 0;
}

} // namespace ResourceFile
