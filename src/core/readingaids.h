// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "wording.h"
#include "wordsplit.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class SoundGroupTable;
class SyllableSplitter;

// The program's splitter of words into syllables and sound groups, read from its files the first
// time a split is asked for: the table of sound groups (the user's own beside the word lists, else
// the shared one that came with the program, else the built-in groups) and Debian's Dutch
// hyphenation patterns. Nothing is read at start-up, so a start never waits for it.
class ReadingAids
{
public:
    // `soundGroupFiles` in the order they are tried; the first that exists is read.
    explicit ReadingAids(const QStringList &soundGroupFiles, const QString &patternFile = QString());
    ~ReadingAids();
    ReadingAids(const ReadingAids &) = delete;
    ReadingAids &operator=(const ReadingAids &) = delete;

    // The split of `word`; `written` is a teacher's split of it ("ka-mer"), which wins.
    WordSplit split(const QString &word, const QString &written = QString()) const;
    // The splits of `words`, each with the teacher's split `written` holds for it (by the word's
    // text), in the words' order: worked out once for a list, so a tick never splits a word.
    QList<WordSplit> splits(const QStringList &words, const QHash<QString, QString> &written) const;

    // What a teacher's split `written` of `word` keeps on the word: the split as written, spaces
    // around it left out; an empty text when it is empty or splits the word as the computed split
    // does, which then stands; none when it is no split of the word's letters (case aside), with
    // "-" between syllables and "|" between sound groups (WrittenSplit).
    std::optional<QString> ownSplit(const QString &word, const QString &written) const;

    // What went wrong reading the files (nothing once they were read well, or before any split
    // was asked for): a missing or unreadable table, missing patterns. Each is told once.
    QList<Wording> takeProblems();

private:
    const WordSplitter &splitter() const;

    QStringList m_soundGroupFiles;
    QString m_patternFile;
    mutable std::unique_ptr<SoundGroupTable> m_groups;
    mutable std::unique_ptr<SyllableSplitter> m_syllables;
    mutable std::unique_ptr<WordSplitter> m_splitter;
    mutable QList<Wording> m_problems;
};
