// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "wording.h"

#include <QSet>
#include <QString>
#include <QStringList>

// The table of sound groups (klankgroepen) a word is split into for reading: the letters that
// together make one sound ("aa", "ch", "eeuw"). A word is split from left to right by longest
// match; a letter that starts no group of the table is a group of its own. The match ignores case
// and the way an accented letter is encoded, and the parts keep the word's own characters, so
// they join up to the word again.
class SoundGroupTable
{
public:
    // The groups the program knows without a file: the same as the shipped table file.
    static SoundGroupTable builtIn();

    // The table in the file `path`: one group per line, "#" starts a comment line. A file that is
    // missing, unreadable or holds no group gives the built-in table, and `problem` (when given)
    // tells why; on success `problem` is left empty.
    static SoundGroupTable fromFile(const QString &path, Wording *problem = nullptr);

    // The table of these groups (spelled in any case), which a test or a later language may give.
    explicit SoundGroupTable(const QStringList &groups);

    // `word` split into its sound groups. A character that is no letter (the apostrophe of
    // "auto's", a hyphen) is a part of its own; an empty word gives no parts.
    QStringList split(const QString &word) const;

    bool contains(const QString &group) const;
    // The groups of two or more letters, in lower case and sorted.
    QStringList groups() const;
    // Whether `group` is one vowel sound (klinker): its letters are vowels, accents aside, with a
    // "w" or "j" after a vowel ("uw", "eeuw", "ij").
    static bool isVowel(const QString &group);

private:
    SoundGroupTable() = default;
    void add(const QString &group);

    QSet<QString> m_groups;  // each group in lower case, accented letters composed
    qsizetype m_longest = 1; // the most characters a group has
};
