// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Dictionary;

// What a teacher asks the word finder for: words made only of the sound groups taught so far, with
// this week's new group in them, of a structure and a length.
struct WordQuery
{
    QStringList taught;     // the groups taught so far; empty: any group
    QString required;       // the group every word holds; empty: none
    QStringList patterns;   // structures such as "mkm" (m a consonant group, k a vowel group); empty: any
    int syllables = 0;      // the number of syllables; 0: any
    int longest = 0;        // the most letters a word has; 0: any
    bool withNames = false; // also words with a capital letter
    bool withSigns = false; // also words with digits, spaces, hyphens, apostrophes or other signs

    // The groups in a typed text: separated by spaces or commas ("m r i s aa p e").
    static QStringList groupsIn(const QString &typed);
    // The order most Dutch schools teach the sound groups in, in units (kernen) of a few weeks: the
    // first six.
    static QList<QStringList> defaultUnits();
    // Whether `pattern` is a structure a query takes: m and k only (any case, "-" and spaces between
    // them ignored), at most 64 of them.
    static bool isPattern(const QString &pattern);
};

// Searches a dictionary. Every search may be cancelled: `cancelled` is asked now and then, and a
// search it stops returns what it found so far, which the caller drops.
namespace WordSearch {

using Cancelled = std::function<bool()>;

// The words of `dictionary` that match `query`, in the dictionary's order, as their places.
QList<quint32> find(const Dictionary &dictionary, const WordQuery &query, const Cancelled &cancelled = {});

// A wisselrijtje: the words that differ from `word` in one sound group (kam: kim, kom, ram, kat),
// `word` itself left out; a changed vowel first, then the other groups from left to right, each in
// the dictionary's order. Of `query` only the kinds of words count, and when `taughtOnly` the
// taught groups with the required one.
QList<quint32> changes(const Dictionary &dictionary, const QString &word, const WordQuery &query,
                       bool taughtOnly, const Cancelled &cancelled = {});

} // namespace WordSearch
