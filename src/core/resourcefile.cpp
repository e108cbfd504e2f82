// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resourcefile.h"

#include "core/texts.h"
#include "core/xmlfile.h"

#include <QDomDocument>
#include <QFile>

namespace ResourceFile {
namespace {

// An element's text, as every reader of the file takes it: an empty element gives the empty
// text, an element holding one text (or CDATA section, which counts as text) gives that text,
// anything else cannot be read.
bool elementText(const QDomElement &element, QString *text)
{
    const QDomNodeList children = element.childNodes();
    if (children.isEmpty()) {
        text->clear();
        return true;
    }
    if (children.size() == 1 && children.at(0).isText()) {
        *text = children.at(0).nodeValue();
        return true;
    }
    return false;
}

bool isElementNamed(const QDomNode &node, const QString &name)
{
    return node.isElement() && node.nodeName() == name;
}

} // namespace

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
    ResourceReading reading;
    // Refused as every file the program reads is: entities and too deep nesting give nothing.
    if (!XmlFile::refusal(content).isEmpty()) {
        return reading;
    }
    QDomDocument doc;
    if (!doc.setContent(content)) {
        return reading;
    }
    const QDomElement root = doc.documentElement();
    if (root.isNull()) {
        return reading;
    }

    const QString languageTag = QStringLiteral("language");
    const QDomElement languages = root.firstChildElement(QStringLiteral("languages"));
    reading.languagesRead = true;
    for (QDomNode node = languages.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!isElementNamed(node, languageTag)) {
            continue;
        }
        const QString id = getAttribute(node, QStringLiteral("id"));
        QString name;
        if (!elementText(node.toElement(), &name)) {
            return reading;
        }
        reading.languageIds.append(id);
        reading.languageItems.append(languageItem(name, id));
    }

    // The entries are read also without a language to take texts from: the translation page shows
    // them from its first opening.
    {
        reading.entriesRead = true;
        const QString dataTag = QStringLiteral("data");
        for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
            if (!isElementNamed(node, dataTag)) {
                continue;
            }
            const QString name = getAttribute(node, QStringLiteral("name"));
            const QString id = getAttribute(node, QStringLiteral("id"));
            QString value;
            const QDomElement valueElement = node.firstChildElement(QStringLiteral("value"));
            if (!valueElement.isNull() && !elementText(valueElement, &value)) {
                return reading;
            }
            if (name.isEmpty() || id.isEmpty()) {
                continue;
            }
            reading.entries.append({name, id, value});
            // An empty value is kept in the table for the editor but leaves the built-in text in force.
            if (!languageId.isEmpty() && id == languageId && !value.isEmpty()) {
                TextTable::assign(texts, name, value);
            }
        }
    }
    reading.complete = true;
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
