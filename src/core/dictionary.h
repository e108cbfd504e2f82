// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "outcome.h"
#include "soundgroups.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <vector>

// A set of sound groups, by their index in a dictionary's list of groups (Dictionary::groupIndex).
struct GroupSet
{
    quint64 low = 0;
    quint64 high = 0;

    void insert(int index) { (index < 64 ? low : high) |= quint64(1) << (index & 63); }
    bool contains(int index) const { return ((index < 64 ? low : high) >> (index & 63)) & 1; }
    // Whether every group of this set is in `other`.
    bool within(const GroupSet &other) const { return (low & ~other.low) == 0 && (high & ~other.high) == 0; }
    bool isEmpty() const { return low == 0 && high == 0; }
};

// A word list read once and split into sound groups and syllables, for the word finder: every word
// once, with its sound groups (as a set and in order), the consonant and vowel pattern of its
// letters' groups, its number of syllables and letters, and what kind of word it is (a name, a word
// with digits, ...). A read dictionary is never changed, so the searches of several threads may
// read it at once.
class Dictionary
{
public:
    // Debian's Dutch word list, from the package wdutch.
    static QString dutchWordList();
    static QString dutchWordListPackage() { return QStringLiteral("wdutch"); }

    // What sets a word apart from a plain word of lower-case letters; a finder leaves such words
    // out unless asked for them.
    enum Kind : quint8
    {
        Plain = 0,
        Name = 1,       // a capital letter ("Amsterdam", "CD")
        OtherSigns = 2, // a digit, a space, a hyphen, an apostrophe or any other sign that is no letter
    };

    enum class Encoding
    {
        Utf8,
        Utf16,
        Windows1252
    };

    // The groups a word is split into that have no index of their own: a letter beyond the known
    // ones, and a part that is no letter (an apostrophe, a digit).
    static constexpr int RareLetter = 127;
    static constexpr int NoLetter = 126;
    // The longest word that is kept, in characters: a longer line is no word.
    static constexpr int LongestWord = 64;

    // Reads the word list `path` (one word a line; UTF-8, UTF-16 with its byte order mark, or else
    // Windows-1252, which includes Latin-1) and splits every word with the sound groups `groups`
    // and the syllable patterns `patternFile`, on several threads. `progress`, when given, is called
    // on the calling thread with the share done so far, 0 to 100. A file that cannot be read fails,
    // naming the file and the reason; a missing Debian word list names its package.
    static Result<std::shared_ptr<const Dictionary>> read(const QString &path, const SoundGroupTable &groups,
                                                          const QString &patternFile,
                                                          const std::function<void(int)> &progress = {});

    qsizetype size() const { return qsizetype(m_start.size()); }
    QStringView word(qsizetype index) const
    {
        return QStringView(m_text).mid(m_start[index], m_length[index]);
    }
    QString text(qsizetype index) const { return word(index).toString(); }
    // The place of `word` (exactly as written), or -1.
    qsizetype indexOf(QStringView word) const;

    const GroupSet &groups(qsizetype index) const { return m_groups[index]; }
    // The word's sound groups in order, as group indices.
    const quint8 *sequence(qsizetype index) const { return m_sequence.data() + m_start[index]; }
    int sequenceLength(qsizetype index) const { return m_sequenceLength[index]; }
    // The groups of the word's letters: how many, and which of them are vowels (bit i for the
    // i-th of the first 64).
    int letterGroupCount(qsizetype index) const { return m_letterGroups[index]; }
    quint64 vowelBits(qsizetype index) const { return m_vowels[index]; }
    int syllableCount(qsizetype index) const { return m_syllables[index]; }
    int letterCount(qsizetype index) const { return m_letters[index]; }
    quint8 kind(qsizetype index) const { return m_kinds[index]; }

    Encoding encoding() const { return m_encoding; }
    // Lines left out as the same word again.
    qsizetype duplicates() const { return m_duplicates; }

    // The index of a sound group (any case), or -1 for one this dictionary has no index for.
    int groupIndex(const QString &group) const;
    // Every group with an index, in lower case: the table's groups, then the letters.
    const QStringList &groupNames() const { return m_groupNames; }
    bool isVowel(int index) const
    {
        return index < 128 && ((index < 64 ? m_vowelGroups.low : m_vowelGroups.high) >> (index & 63)) & 1;
    }
    // The group indices of `word` split by the table alone (for a word the dictionary lacks).
    std::vector<quint8> sequenceOf(const QString &word) const;

    // The bytes of memory the dictionary holds, roughly.
    qsizetype memoryUsed() const;

private:
    Dictionary() = default;
    int groupIndexOfPart(const QString &part) const;

    QString m_text; // the decoded file: every word is a piece of it
    std::vector<quint32> m_start;
    std::vector<quint8> m_length;
    std::vector<GroupSet> m_groups;
    std::vector<quint8> m_sequenceLength;
    std::vector<quint8> m_sequence; // a word's groups at the place of its text in m_text
    std::vector<quint64> m_vowels;
    std::vector<quint8> m_letterGroups;
    std::vector<quint8> m_syllables;
    std::vector<quint8> m_letters;
    std::vector<quint8> m_kinds;
    std::vector<quint32> m_slots; // open addressing over the words' texts: index + 1, 0 for empty
    QStringList m_groupNames;
    QHash<QString, int> m_groupIndex;
    GroupSet m_vowelGroups;
    Encoding m_encoding = Encoding::Utf8;
    qsizetype m_duplicates = 0;
    std::unique_ptr<SoundGroupTable> m_table;
};
