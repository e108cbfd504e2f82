// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translationtable.h"

#include "core/failure.h"
#include "core/xmldocumentwriter.h"
#include "core/xmlfile.h"

#include <QDomDocument>

#include <algorithm>

namespace TranslationTable {

QList<TranslationRow> buildRows(const QList<ResourceEntry> &table, const QStringList &languageIds)
{
    QList<TranslationRow> rows;
    if (languageIds.isEmpty()) {
        return rows;
    }
    const QString &source = languageIds.first();
    const qsizetype n = languageIds.size();

    for (const ResourceEntry &entry : table) {
        if (entry.languageId != source) {
            continue;
        }
        TranslationRow row{entry.name, QStringList()};
        row.cells.resize(n);
        // An id listed twice: every column of the source language shows the source text.
        for (qsizetype k = 0; k < n; ++k) {
            if (languageIds.at(k) == source) {
                row.cells[k] = entry.text;
            }
        }
        rows.append(row);
    }

    for (const ResourceEntry &entry : table) {
        if (entry.languageId == source) {
            continue;
        }
        for (qsizetype r = rows.size() - 1; r >= 0; --r) {
            if (rows.at(r).name != entry.name) {
                continue;
            }
            for (qsizetype k = 1; k < n; ++k) {
                if (languageIds.at(k) == entry.languageId) {
                    rows[r].cells[k] = entry.text;
                }
            }
            break;
        }
    }
    return rows;
}

void storeText(QDomElement root, const QString &name, const QString &languageId, const QString &text)
{
    if (root.isNull()) {
        return;
    }
    QDomDocument doc = root.ownerDocument();
    const QString dataTag = QStringLiteral("data");
    const QString valueTag = QStringLiteral("value");
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement() || node.nodeName() != dataTag ||
            getAttribute(node, QStringLiteral("name")) != name ||
            getAttribute(node, QStringLiteral("id")) != languageId) {
            continue;
        }
        QDomElement value = node.firstChildElement(valueTag);
        if (value.isNull()) {
            // An entry without a value reads as the empty text: it stays as it is unless a text was
            // typed for it, which would otherwise be lost.
            if (text.isEmpty()) {
                return;
            }
            value = node.appendChild(doc.createElement(valueTag)).toElement();
        }
        while (value.hasChildNodes()) {
            value.removeChild(value.firstChild());
        }
        if (!text.isEmpty()) {
            value.appendChild(doc.createTextNode(text));
        }
        return;
    }

    QDomElement data = doc.createElement(dataTag);
    data.setAttribute(QStringLiteral("name"), name);
    data.setAttribute(QStringLiteral("id"), languageId);
    QDomElement value = doc.createElement(valueTag);
    if (!text.isEmpty()) {
        value.appendChild(doc.createTextNode(text));
    }
    data.appendChild(value);
    root.appendChild(data);
}

Outcome save(const QString &path, const QStringList &columnIds, const QList<TranslationRow> &rows)
{
    QByteArray source;
    QDomDocument doc;
    try {
        source = XmlFile::readBytes(path);
        doc = XmlFile::parse(source, path);
    } catch (const Failure &failure) {
        return Outcome::failure(failure.wording());
    }
    const QDomElement root = doc.documentElement();
    for (const TranslationRow &row : rows) {
        // A row never writes a language it holds no cell for.
        const qsizetype cells = std::min(columnIds.size(), row.cells.size());
        for (qsizetype c = 0; c < cells; ++c) {
            // The later columns of an id listed twice mirror the first one; writing them again
            // could only put back an older text.
            if (columnIds.indexOf(columnIds.at(c)) != c) {
                continue;
            }
            storeText(root, row.name, columnIds.at(c), row.cells.at(c));
        }
    }

    // The file's shape: one line per entry with its value, the attributes in the order the file has
    // them, a new entry's name before its language. An unchanged file is written back byte for
    // byte. A text the translator typed may hold a character that no XML file can hold; the file
    // is then not written, as it would read back as nothing at all.
    return XmlDocumentWriter(source, {QStringLiteral("name"), QStringLiteral("id")},
                             XmlDocumentWriter::Layout::CompactEntries)
        .write(doc, path);
}

} // namespace TranslationTable
