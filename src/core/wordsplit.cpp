// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordsplit.h"

#include "soundgroups.h"
#include "syllablesplitter.h"

namespace {

// The places where `parts` (which join up to a word) end, the last one left out.
QList<qsizetype> endsOf(const QStringList &parts)
{
    QList<qsizetype> ends;
    qsizetype place = 0;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        place += parts.at(i).size();
        ends.append(place);
    }
    return ends;
}

// `word` cut at the places `ends`, in order.
QStringList cut(const QString &word, const QList<qsizetype> &ends)
{
    QStringList parts;
    qsizetype start = 0;
    for (const qsizetype end : ends) {
        parts.append(word.mid(start, end - start));
        start = end;
    }
    parts.append(word.mid(start));
    return parts;
}

bool isVowel(const QString &group)
{
    return SoundGroupTable::isVowel(group);
}

bool isConsonant(const QString &group)
{
    return !group.isEmpty() && group.at(0).isLetter() && !isVowel(group);
}

bool sameLetters(const QString &a, const QString &b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList WordSplit::syllableTexts() const
{
    QStringList texts;
    for (const QStringList &groups : syllables)
        texts.append(groups.join(QString()));
    return texts;
}

QStringList WordSplit::soundGroups() const
{
    QStringList groups;
    for (const QStringList &syllable : syllables)
        groups += syllable;
    return groups;
}

QString WordSplit::written() const
{
    QStringList texts;
    for (const QStringList &groups : syllables)
        texts.append(groups.join(u'|'));
    return texts.join(u'-');
}

std::optional<WrittenSplit> WrittenSplit::parse(const QString &text)
{
    const QString written = text.trimmed();
    WrittenSplit split;
    bool afterMark = true; // at the start, a mark would make an empty part
    for (const QChar c : written) {
        if (c == u'-' || c == u'|') {
            if (afterMark)
                return std::nullopt;
            afterMark = true;
            const qsizetype place = split.word.size();
            if (c == u'-') {
                split.hasSyllables = true;
                split.syllableEnds.append(place);
            } else {
                split.hasGroups = true;
            }
            split.groupEnds.append(place);
        } else {
            afterMark = false;
            split.word += c;
        }
    }
    if (afterMark || (!split.hasSyllables && !split.hasGroups))
        return std::nullopt;
    return split;
}

WordSplitter::WordSplitter(const SoundGroupTable &groups, const SyllableSplitter &syllables)
    : m_groups(groups), m_syllables(syllables)
{
}

QStringList WordSplitter::readingSyllables(const QString &word) const
{
    QStringList syllables = m_syllables.split(word);
    if (!m_syllables.isReady() || syllables.isEmpty())
        return syllables;
    // Patterns made for typesetting never leave one letter alone at either end of a word, where a
    // child reads one: a single vowel before a single consonant and a vowel starts the word on a
    // syllable of its own ("o-ma", "a-pen", "o-li-fant").
    const QStringList first = m_groups.split(syllables.first());
    if (first.size() >= 3 && first.at(0).size() == 1 && isVowel(first.at(0)) && isConsonant(first.at(1)) &&
        (first.at(1).size() == 1 || first.at(1).compare(u"ch", Qt::CaseInsensitive) == 0) &&
        isVowel(first.at(2))) {
        syllables.first().remove(0, 1);
        syllables.prepend(first.at(0));
    }
    // And a single vowel after another vowel sound ends the word on a syllable of its own
    // ("mooi-e", "ra-di-o").
    const QStringList last = m_groups.split(syllables.last());
    if (last.size() >= 2 && last.last().size() == 1 && isVowel(last.last()) &&
        isVowel(last.at(last.size() - 2))) {
        syllables.last().chop(1);
        syllables.append(last.last());
    }
    return syllables;
}

WordSplit WordSplitter::split(const QString &word, const QString &written) const
{
    std::optional<WrittenSplit> own = WrittenSplit::parse(written);
    if (own && !sameLetters(own->word, word))
        own.reset();

    QList<qsizetype> syllableEnds =
        own && own->hasSyllables ? own->syllableEnds : endsOf(readingSyllables(word));
    if (own && own->hasGroups && !own->hasSyllables) {
        // The teacher's groups stand: a computed syllable end inside one of them goes.
        syllableEnds.removeIf([&](qsizetype end) { return !own->groupEnds.contains(end); });
    }

    WordSplit result;
    qsizetype start = 0;
    for (const QString &syllable : cut(word, syllableEnds)) {
        QStringList groups;
        if (own && own->hasGroups) {
            QList<qsizetype> inside;
            for (const qsizetype end : std::as_const(own->groupEnds)) {
                if (end > start && end < start + syllable.size())
                    inside.append(end - start);
            }
            groups = cut(syllable, inside);
        } else {
            groups = m_groups.split(syllable);
        }
        result.syllables.append(groups);
        start += syllable.size();
    }
    if (word.isEmpty())
        result.syllables.clear();
    return result;
}
