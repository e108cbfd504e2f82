#include "translationeditor.h"

#include "core/xmldocumentwriter.h"
#include "core/xmlfile.h"

#include <QDomDocument>

#include <algorithm>

namespace TranslationEditor {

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

    // The file's shape: one line per entry with its value, the attributes in the order the file has
    // them, a new entry's name before its language. An unchanged file is written back byte for
    // byte. A text the translator typed may hold a character that no XML file can hold; the file
    // is then not written, as it would read back as nothing at all.
    XmlDocumentWriter(source, {QStringLiteral("name"), QStringLiteral("id")},
                      XmlDocumentWriter::Layout::CompactEntries)
        .write(doc, path);
}

} // namespace TranslationEditor
