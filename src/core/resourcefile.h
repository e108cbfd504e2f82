// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Texts;

// One entry of the resource file (a "data" element): one text in one language.
struct ResourceEntry
{
    QString name;       // its "name": the field of the texts it fills
    QString languageId; // its "id"
    QString text;       // the text of its "value"
};

// What one reading of the resource file found. A reading that fails part-way keeps what it found
// before the failure: the flags say which parts the window is to take over.
struct ResourceReading
{
    // The languages element was looked for: the window's language lists are replaced by these (which
    // may be fewer than the file lists, when the reading failed among the languages).
    bool languagesRead = false;
    QStringList languageIds;
    QStringList languageItems; // "name (id)", in the order of languageIds

    // The entries were read: the window's table is replaced.
    bool entriesRead = false;
    QList<ResourceEntry> entries;

    // The reading ran to its end.
    bool complete = false;
};

// The resource file: the interface texts of every language, in one XML file beside the program.
// Its reading is silent: a missing, unreadable or broken file leaves the built-in texts in force.
namespace ResourceFile {

// Reads the file at path: its languages and its entries. Every entry of language languageId (when
// it is not empty) that names a field of texts and has a non-empty value replaces that field; a
// later entry wins over an earlier one. Never fails. A file that is not well-formed XML gives nothing at
// all: the parser keeps no partial tree. An element whose text cannot be taken (it holds anything
// other than a single text) ends the reading there. A file that XmlFile::refusal() refuses gives
// nothing either.
ResourceReading read(const QString &path, const QString &languageId, Texts &texts);

// The same reading, of a file's content.
ResourceReading readContent(const QByteArray &content, const QString &languageId, Texts &texts);

// Puts the texts of language languageId that reading's entries hold in force, as reading the file
// with that language does: an entry with an empty value leaves the text as it is, a later entry of
// the same text wins.
void applyTexts(const ResourceReading &reading, const QString &languageId, Texts &texts);

// The text a language is shown with: "Nederlands (nl)".
QString languageItem(const QString &name, const QString &id);

// The language id in an item: the text after its last "(", less the item's last character (the
// closing ")"). Empty when the item has no "(".
QString idFromItem(const QString &item);

// Whether items already holds item, capitals and small letters counting as the same.
bool holdsItem(const QStringList &items, const QString &item);

// The item the title panel's language list selects for the stored language: the last item from
// index 1 on that contains "(" + languageId + ")", else item 0; -1 for an empty list.
int itemToSelect(const QStringList &items, const QString &languageId);

} // namespace ResourceFile
