#pragma once

#include "core/resourcefile.h"

#include <QList>
#include <QString>
#include <QStringList>

class QDomElement;

// One row of the translation editor: an entry's name and its text in each language, cell k
// belonging to language id k of the columns it was built for.
struct EditorRow
{
    QString sName;
    QStringList cells;

    bool operator==(const EditorRow &other) const { return sName == other.sName && cells == other.cells; }
};

// The translation editor's data, apart from its list view: the rows built from the table of the
// last reading, and the save back into the resource file.
namespace TranslationEditor {

// One row per entry of the source language (languageIds' first id), in table order. The other
// cells hold the text of the row's name in that column's language: for every column whose id
// matches, so the columns of an id listed twice show the same text. When several rows share a
// name, the other languages fill the last of them; a later entry overwrites an earlier one. Entries
// of a name without a source row, or of an id without a column, are not shown. Without any
// language there is no source language and so no row.
QList<EditorRow> buildRows(const QList<TResource> &table, const QStringList &languageIds);

// Writes one text into the resource file's document: into the value of the first data element
// with this name and id (an element without a value child gets one, unless sVal is empty), or,
// when there is none, into a new data element appended to xRoot. A null xRoot is left alone.
void SaveResourceString(QDomElement xRoot, const QString &sNam, const QString &sId, const QString &sVal);

// Stores every cell of rows into the resource file at path: cell k under the language columnIds[k].
// Only the first column of an id that is listed twice is written, so one text is stored per name
// and language. Elements are only ever updated or appended, never removed. The file is replaced
// whole or not at all; a file that cannot be read, parsed or written throws a Failure naming the
// path and the reason.
void save(const QString &path, const QStringList &columnIds, const QList<EditorRow> &rows);

} // namespace TranslationEditor
