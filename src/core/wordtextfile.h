// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Word lists in plain text files, as a teacher has them from anywhere: one word a line, or words
// separated by commas, semicolons or tabs, as a spreadsheet saves them. The list editor imports
// such a file into its memo and exports the memo's words into one. Every failure names the file and
// the reason.
namespace WordTextFile {

// The largest file imported: room for a hundred thousand words, a hundred times the thousand a
// training uses. A larger file is refused by its size, before any of it is read.
constexpr qsizetype MaxSize = 1024 * 1024;

// The longest line imported, in characters: room for the thousand words of a training on one line
// separated by commas, and far less than the text of a file that is not a word list.
constexpr qsizetype MaxLineLength = 20000;

// The text of a file's bytes, its encoding found without asking: UTF-8 or UTF-16 by a byte-order
// mark; UTF-16 without one by its zero bytes; else UTF-8 when the bytes are valid UTF-8, else
// Windows-1252 (Latin-1 with quotes, dashes and the euro sign where Latin-1 has control
// characters). The byte-order mark is not part of the text.
QString decode(const QByteArray &bytes);

// The words of a text, in order: it is cut at every line break, comma, semicolon and tab, each
// piece trimmed of the blanks around it and of a pair of double quotes around it as a spreadsheet
// puts them, and empty pieces are left out.
QStringList split(const QString &text);

// The names a table's column of words may have in its first line, in any case.
inline const QStringList ColumnNames = {
    QStringLiteral("woord"), QStringLiteral("woorden"), QStringLiteral("word"), QStringLiteral("words"),
    QStringLiteral("wort"),  QStringLiteral("wörter"),  QStringLiteral("mot"),  QStringLiteral("mots"),
};

// The words of a file's text. A table, as a spreadsheet saves one, gives the words of one column:
// a text is a table when at least two of its lines hold a word and every such line holds the same
// number of cells, two or more, cut at one separator (a tab, else a semicolon, else a comma; one
// inside double quotes belongs to its cell). The column whose first cell is one of ColumnNames
// gives its words, that first line being its header. Without such a cell, the text of a
// spreadsheet's file (fromSpreadsheet: a .csv or .tsv file) gives its first column, from the first
// line on, and any other text stays words: lines of words separated by commas, as a teacher types
// them into a text file, are every one a word. Every other text gives split()'s words, so a list of
// one word a line, or of words on one line, stays as it is, also when its first word is "woord".
QStringList words(const QString &text, bool fromSpreadsheet);

// Whether pasted text is one line of several words, such as "kam, pot, de kat": a final line
// break aside, it holds no line break, and split() makes more than one word of it.
bool isOneLineOfWords(const QString &text);

// The words() of the file at path, a spreadsheet's file by its suffix (.csv, .tsv). Fails, changing nothing,
// when the file cannot be read, is larger than MaxSize, holds binary data rather than text, has a line longer
// than MaxLineLength, or holds no word.
Result<QStringList> read(const QString &path);

// The bytes of a word list file: every line trimmed, the empty ones left out, one word a line with
// a line feed after each, in UTF-8 without a byte-order mark.
QByteArray toText(const QStringList &lines);

// Replaces the file at path with toText(lines) through XmlFile::save. Fails with the path and the
// reason; the file is then left as it was.
Outcome write(const QStringList &lines, const QString &path);

} // namespace WordTextFile
