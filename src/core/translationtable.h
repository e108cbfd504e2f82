// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/outcome.h"
#include "core/resourcefile.h"

#include <QList>
#include <QString>
#include <QStringList>

class QDomElement;

// One row of the translation page's table: an entry's name and its text in each language, cell k
// belonging to language id k of the columns it was built for.
struct TranslationRow
{
    QString name;
    QStringList cells;

    bool operator==(const TranslationRow &other) const { return name == other.name && cells == other.cells; }
};

// The table the translation page edits, apart from its view: the rows built from the entries of
// the last reading of the resource file, and their save back into it.
namespace TranslationTable {

// One row per entry of the source language (languageIds' first id), in table order. The other
// cells hold the text of the row's name in that column's language: for every column whose id
// matches, so the columns of an id listed twice show the same text. When several rows share a
// name, the other languages fill the last of them; a later entry overwrites an earlier one. Entries
// of a name without a source row, or of an id without a column, are not shown. Without any
// language there is no source language and so no row.
QList<TranslationRow> buildRows(const QList<ResourceEntry> &table, const QStringList &languageIds);

// Writes one text into the resource file's document: into the value of the first data element
// with this name and id (an element without a value child gets one, unless text is empty), or,
// when there is none, into a new data element appended to root. A null root is left alone.
void storeText(QDomElement root, const QString &name, const QString &languageId, const QString &text);

// Stores every cell of rows into the resource file at path: cell k under the language columnIds[k].
// Only the first column of an id that is listed twice is written, so one text is stored per name
// and language. Elements are only ever updated or appended, never removed. The file is replaced
// whole or not at all; a file that cannot be read, parsed or written fails, naming the path and
// the reason.
Outcome save(const QString &path, const QStringList &columnIds, const QList<TranslationRow> &rows);

} // namespace TranslationTable
