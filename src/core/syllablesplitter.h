// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "wording.h"

#include <QString>
#include <QStringList>

#include <memory>

struct _HyphenDict;

// Splits a word into its syllables (lettergrepen) with a hyphenation pattern file of libhyphen,
// allowing one letter at either end ("o-ma", "a-pen"): the split follows the syllables a child
// reads, not the rules of typesetting. Without its pattern file it keeps every word whole and
// tells why.
class SyllableSplitter
{
public:
    // Debian's Dutch patterns, from the package hyphen-nl.
    static QString dutchPatternFile();

    explicit SyllableSplitter(const QString &patternFile = dutchPatternFile());
    ~SyllableSplitter();
    SyllableSplitter(const SyllableSplitter &) = delete;
    SyllableSplitter &operator=(const SyllableSplitter &) = delete;

    // Whether the patterns were read; when not, problem() says which file is missing.
    bool isReady() const { return m_dictionary != nullptr; }
    const Wording &problem() const { return m_problem; }

    // `word` split into syllables, which join up to the word again. A run of letters is split by
    // the patterns, in lower case; a character that is no letter stays with the syllable before
    // it, and a hyphen or a space ends its syllable. The whole word when the patterns are missing
    // or cannot spell it.
    QStringList split(const QString &word) const;

private:
    // The places inside `letters` (a run of letters) after which a syllable ends.
    QList<qsizetype> breaks(const QString &letters) const;

    struct Free
    {
        void operator()(_HyphenDict *dictionary) const;
    };
    std::unique_ptr<_HyphenDict, Free> m_dictionary;
    bool m_utf8 = false; // the patterns' encoding: UTF-8, else ISO 8859-1
    Wording m_problem;
};
