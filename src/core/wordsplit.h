// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class SoundGroupTable;
class SyllableSplitter;

// A word in the parts a child reads it by: its syllables (lettergrepen), each in its sound groups
// (klankgroepen). The groups of all syllables join up to the word.
struct WordSplit
{
    QList<QStringList> syllables; // each syllable as its sound groups

    QStringList syllableTexts() const;
    QStringList soundGroups() const;
    // The split as a teacher writes it, "-" between syllables and "|" between sound groups
    // ("k|a-m|e|r"), which WrittenSplit reads back.
    QString written() const;
    bool operator==(const WordSplit &other) const { return syllables == other.syllables; }
};

// A split a teacher wrote for a word: "-" between syllables ("ka-mer"), "|" between sound groups
// ("m|aa|n"), or both ("k|a-m|e|r"); a syllable break is a group break too.
struct WrittenSplit
{
    QString word;                  // the word without the marks
    QList<qsizetype> syllableEnds; // the places in `word` where a syllable ends, in order
    QList<qsizetype> groupEnds;    // the places where a sound group ends (syllable ends included)
    bool hasSyllables = false;     // "-" was written: the syllables are the teacher's
    bool hasGroups = false;        // "|" was written: the sound groups are the teacher's

    // The split written in `text`, spaces around it ignored; none for a text without marks, with
    // a mark at either end, two marks in a row, or nothing else.
    static std::optional<WrittenSplit> parse(const QString &text);
};

// Works out a word's split: the syllables from the patterns, each split into sound groups by the
// table, so that no group runs over a syllable's end ("aan-ge-ven" is aa-n, g-e, v-e-n, not "ng").
// A teacher's written split of the same word wins: its syllables, its groups, or both.
class WordSplitter
{
public:
    // The splitter reads the table and the patterns it is given; both must outlive it.
    WordSplitter(const SoundGroupTable &groups, const SyllableSplitter &syllables);

    // The split of `word`. `written` is the teacher's split of it, or empty; a written split of
    // other letters than the word's (case aside) is passed by, and the computed split shown.
    WordSplit split(const QString &word, const QString &written = QString()) const;

    // The syllables of `word` as a child reads them: the patterns' split, mended at the word's ends.
    QStringList readingSyllables(const QString &word) const;

private:
    const SoundGroupTable &m_groups;
    const SyllableSplitter &m_syllables;
};
