// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordquery.h"

#include "dictionary.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// How often a search asks whether it is cancelled, in words.
constexpr qsizetype CancelCheck = 8192;

// The shape of a pattern: how many letter groups it has, and in `vowels` bit n set when group n
// (from 0) is a vowel.
struct Structure
{
    int groups = 0;
    quint64 vowels = 0;
};

// Reads a pattern of m and k, in either case, into its shape. Hyphens and blanks are passed over,
// so "mk-m" and "mkm" both give 3 groups with only bit 1 set (vowels = 2). Any other character
// makes the whole pattern unreadable.
std::optional<Structure> structureOf(const QString &pattern)
{
    Structure structure;
    for (const QChar c : pattern) {
        if (c == u'-' || c.isSpace())
            continue;
        const QChar lower = c.toLower();
        // The bound of 64 is tested before the shift below, which therefore moves by 63 at most; a
        // larger shift of a 64-bit value is undefined.
        if ((lower != u'm' && lower != u'k') || structure.groups == 64)
            return std::nullopt;
        if (lower == u'k')
            structure.vowels |= quint64(1) << structure.groups;
        ++structure.groups;
    }
    if (structure.groups == 0)
        return std::nullopt;
    return structure;
}

// The groups a word may hold, from the query; none when any group may.
std::optional<GroupSet> allowedGroups(const Dictionary &dictionary, const WordQuery &query)
{
    // Only an empty taught list lifts the limit. A list whose groups are all unknown to the
    // dictionary gives a set without them, which still limits.
    if (query.taught.isEmpty())
        return std::nullopt;
    GroupSet allowed;
    for (const QString &group : query.taught) {
        const int index = dictionary.groupIndex(group);
        if (index >= 0)
            allowed.insert(index);
    }
    // The required group counts as allowed even when it is not taught; otherwise the two tests in
    // find() would together refuse every word.
    const int required = query.required.trimmed().isEmpty() ? -1 : dictionary.groupIndex(query.required);
    if (required >= 0)
        allowed.insert(required);
    return allowed;
}

// The kind bits a word may carry. Callers invert them, so one bit outside this mask is enough to
// pass a word over, while a word of kind 0 always stays.
quint8 kindsAllowed(const WordQuery &query)
{
    return (query.withNames ? Dictionary::Name : 0) | (query.withSigns ? Dictionary::OtherSigns : 0);
}

} // namespace

// Lower case comes before the test for duplicates, so "M, r;m" gives m and r, in the order first
// typed.
QStringList WordQuery::groupsIn(const QString &typed)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    QStringList groups;
    for (const QString &group : typed.split(separators, Qt::SkipEmptyParts)) {
        const QString lower = group.toLower();
        if (!groups.contains(lower))
            groups.append(lower);
    }
    return groups;
}

QList<QStringList> WordQuery::defaultUnits()
{
    QList<QStringList> units;
    for (const char *unit :
         {"m r v i s aa p e", "t ee n b oo", "d oe k ij z", "h w o a u", "eu j ie l ou uu", "g ui au f ei"})
        units.append(groupsIn(QString::fromUtf8(unit)));
    return units;
}

// Shares its reading with find(), so a pattern accepted here is one the search can use.
bool WordQuery::isPattern(const QString &pattern)
{
    return structureOf(pattern).has_value();
}

// A word must meet every condition set, but only one of the patterns. The result holds dictionary
// indexes in rising order; a cancelled search returns those found so far.
QList<quint32> WordSearch::find(const Dictionary &dictionary, const WordQuery &query,
                                const Cancelled &cancelled)
{
    QList<quint32> result;
    const std::optional<GroupSet> allowed = allowedGroups(dictionary, query);
    int required = -1;
    if (!query.required.trimmed().isEmpty()) {
        required = dictionary.groupIndex(query.required);
        if (required < 0)
            return result; // no word holds a group the dictionary does not know
    }
    std::vector<Structure> structures;
    for (const QString &pattern : query.patterns) {
        if (const std::optional<Structure> structure = structureOf(pattern))
            structures.push_back(*structure);
    }
    // Patterns were given but none can be read: nothing is found, rather than every word as
    // without patterns.
    if (!query.patterns.isEmpty() && structures.empty())
        return result;
    const quint8 otherKinds = quint8(~kindsAllowed(query));
    const qsizetype count = dictionary.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (cancelled && i % CancelCheck == 0 && cancelled())
            return result;
        if (dictionary.kind(i) & otherKinds)
            continue;
        if (query.longest > 0 && dictionary.letterCount(i) > query.longest)
            continue;
        if (query.syllables > 0 && dictionary.syllableCount(i) != query.syllables)
            continue;
        const GroupSet &groups = dictionary.groups(i);
        if (required >= 0 && !groups.contains(required))
            continue;
        if (allowed && !groups.within(*allowed))
            continue;
        // The bits alone do not tell lengths apart: "km" and "kmm" both give vowels = 1, so the
        // group count must match too.
        if (!structures.empty()) {
            const int groupCount = dictionary.letterGroupCount(i);
            const quint64 vowels = dictionary.vowelBits(i);
            const bool fits = std::any_of(structures.cbegin(), structures.cend(), [&](const Structure &s) {
                return s.groups == groupCount && s.vowels == vowels;
            });
            if (!fits)
                continue;
        }
        result.append(quint32(i));
    }
    return result;
}

// Finds the words of equal length that differ from `word` in exactly one place of their sequences.
// Unlike find(), a cancelled search returns nothing, since the result is filled only after
// sorting.
QList<quint32> WordSearch::changes(const Dictionary &dictionary, const QString &word, const WordQuery &query,
                                   bool taughtOnly, const Cancelled &cancelled)
{
    const QString trimmed = word.trimmed();
    const qsizetype own = dictionary.indexOf(trimmed);
    std::vector<quint8> sequence;
    if (own >= 0) {
        sequence.assign(dictionary.sequence(own), dictionary.sequence(own) + dictionary.sequenceLength(own));
    } else {
        sequence = dictionary.sequenceOf(trimmed);
    }
    QList<quint32> result;
    if (sequence.empty())
        return result;
    const std::optional<GroupSet> allowed = taughtOnly ? allowedGroups(dictionary, query) : std::nullopt;
    const quint8 otherKinds = quint8(~kindsAllowed(query));
    const int length = int(sequence.size());

    // The places the words differ at, to order them by.
    std::vector<std::pair<int, quint32>> found;
    const qsizetype count = dictionary.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (cancelled && i % CancelCheck == 0 && cancelled())
            return result;
        // Equal lengths let one index `k` run over both sequences. A negative `own` matches no
        // row.
        if (i == own || dictionary.sequenceLength(i) != length || (dictionary.kind(i) & otherKinds))
            continue;
        const quint8 *other = dictionary.sequence(i);
        int differences = 0;
        int place = -1;
        for (int k = 0; k < length && differences < 2; ++k) {
            // A rare letter or a sign matches nothing, so a row never swaps one unseen.
            if (other[k] != sequence[k] || other[k] == Dictionary::RareLetter) {
                ++differences;
                place = k;
            }
        }
        // With no difference `place` is still -1, so the count must be tested before `place` is
        // used as an index.
        if (differences != 1 || other[place] >= Dictionary::NoLetter ||
            sequence[size_t(place)] >= Dictionary::NoLetter)
            continue;
        if (allowed && !dictionary.groups(i).within(*allowed))
            continue;
        found.emplace_back(place, quint32(i));
    }
    // Changes of a vowel come first, then the others from front to back: for consonant, vowel,
    // consonant the ranks are 0, -1, 2. Equal ranks keep the dictionary's order, as the sort is
    // stable.
    auto rank = [&](int place) { return dictionary.isVowel(sequence[size_t(place)]) ? -1 : place; };
    std::stable_sort(found.begin(), found.end(),
                     [&](const auto &a, const auto &b) { return rank(a.first) < rank(b.first); });
    result.reserve(qsizetype(found.size()));
    for (const auto &entry : found)
        result.append(entry.second);
    return result;
}
