// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDomElement>
#include <QHash>
#include <QString>
#include <QStringList>

// Saving the list editor's fields into a level of the word data file. Plain functions over the
// document: the word library calls them, writes the file and keeps the saved list in force.
namespace ListSaver {

// The lines of the editor's memo. Line breaks are line feeds or the paragraph and line separators
// of a text document. Every line counts, empty ones in between too; an empty text has no lines and
// an empty line after the last line break does not count.
QStringList lines(const QString &text);

// A name, kind or line as a save writes it: without the characters an XML file cannot hold (see
// save()), then trimmed.
QString cleaned(const QString &text);

// The words a save keeps of lines: each cleaned, the empty ones left out.
QStringList keptWords(const QStringList &lines);

// What a save kept.
struct SavedList
{
    // The list element that was written. When no line was kept it is no longer in the level.
    QDomElement list;
    QString name;      // the name, trimmed
    QString kind;      // the kind, trimmed
    QStringList words; // the kept lines, trimmed, in order; every one of them is in the list
    // The teacher's splits ("splitsing") the saved words carry, by the word.
    QHash<QString, QString> splits;
    // How the saved words are to be said ("uitspraak"), kept on the elements of words whose text
    // stayed.
    QHash<QString, QString> pronunciations;
};

// Saves one list into level: the list `loaded` (the one the editor shows) when its "naam" equals
// the trimmed name, else the first "lijst" child whose "naam" equals it, gets its content replaced
// (the list keeps its place and its other attributes); or a new list is appended as the level's
// last child. So a save always reaches the list the teacher loaded, also the second of two lists
// of one name. "naam" and "soort" are set, an empty kind too. Every line
// that is not empty after trimming becomes one "woord"; when none is left, the list is removed
// from the level, so a save with an empty memo deletes a list and never adds one.
//
// A word the list held before keeps its "woord" element, with every attribute it had (a teacher's
// split, and what a later version of the program stores there), in their order; one that is new, or
// whose text changed, gets a new element. `splitChanges` holds the teacher's split ("splitsing") of
// the words whose split the teacher changed, by the word: an empty one takes the word back to its
// computed split, without the attribute. Every other word keeps the split it had.
// `pronunciationChanges` does the same for how the words are to be said ("uitspraak"): a
// pronunciation sets the attribute, an empty one removes it, and a word not in it keeps its own. An
// attribute that is set keeps its place among the element's attributes.
//
// Characters that an XML file cannot hold (control characters other than tab, line feed and
// carriage return, unpaired surrogates, U+FFFE and U+FFFF) are dropped from the name, the kind,
// the lines, the splits and the pronunciations before trimming: written out, they would make the whole file
// unreadable.
SavedList save(QDomElement level, const QDomElement &loaded, const QString &name, const QString &kind,
               const QStringList &lines, const QHash<QString, QString> &splitChanges = {},
               const QHash<QString, QString> &pronunciationChanges = {});

} // namespace ListSaver
