// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practiceoverview.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace PracticeOverview {

// Works out a learner's progress from lists of records, with free functions that share no state.
// wordResults() folds the records into one history per word and ranks the words; WordResult's
// methods judge the end of that history, and both the ranking and stillMissed() rest on them.
// days() sums the records per date, with marked() as the measure of a training's size.
// wordResults() depends on records that come newest first, since it walks them backwards to build
// each history from the oldest try on.
int marked(const PracticeRecord &record)
{
    return record.read + record.missed;
}

int percentRead(int read, int marked)
{
    // Keeps "nothing marked" apart from a true 0 per cent, and the division below away from zero.
    if (marked <= 0) {
        return -1;
    }
    // The 100.0 makes the division a floating one: 2 of 3 gives 66.67 and rounds to 67.
    return int(std::lround(100.0 * read / marked));
}

int WordResult::recentMisses() const
{
    const QList<bool> recent = recentResults();
    return int(std::count(recent.cbegin(), recent.cend(), false));
}

QList<bool> WordResult::recentResults() const
{
    // With 7 results the slice starts at 2 and holds the last five; with 3 the difference is
    // negative, and the maximum makes it start at 0.
    return results.mid(std::max<qsizetype>(0, results.size() - RecentTries));
}

bool WordResult::learned() const
{
    // Must come before the iterator arithmetic below, which would step in front of the list's
    // start for a word with a single try.
    if (results.size() < LearnedInARow) {
        return false;
    }
    return std::all_of(results.cend() - LearnedInARow, results.cend(), [](bool read) { return read; });
}

bool WordResult::operator==(const WordResult &other) const
{
    return word == other.word && tried == other.tried && read == other.read && missed == other.missed &&
           results == other.results;
}

QList<WordResult> wordResults(const QList<PracticeRecord> &newestFirst)
{
    QList<WordResult> words;
    QHash<QString, qsizetype> index;
    // Finds the word's entry or makes it. The reference is good only until the next append to
    // `words`, which may move the entries, so it is used up before another word is asked for; the
    // index holds positions for the same reason.
    auto resultOf = [&](const QString &word) -> WordResult & {
        const auto found = index.constFind(word);
        if (found != index.cend()) {
            return words[*found];
        }
        index.insert(word, words.size());
        words.append(WordResult{word, 0, 0, 0, {}});
        return words.last();
    };
    // The words read well count only for words that were missed some time: a word never missed is
    // no problem word.
    QSet<QString> everMissed;
    for (const PracticeRecord &record : newestFirst) {
        for (const QString &word : record.missedWords) {
            everMissed.insert(word);
        }
    }
    // Backwards through newest first is oldest first, so each append lands at the recent end of a
    // word's results.
    for (auto record = newestFirst.crbegin(); record != newestFirst.crend(); ++record) {
        QSet<QString> done;
        // Misses go before the words read well: a word in both lists of one training is then
        // already in `done` and gets a single false.
        for (const QString &word : record->missedWords) {
            if (!done.contains(word)) {
                done.insert(word);
                WordResult &result = resultOf(word);
                ++result.tried;
                ++result.missed;
                result.results.append(false);
            }
        }
        for (const QString &word : record->readWords) {
            // `everMissed` was filled from all records beforehand, so tries before the first miss
            // count too: read in one training and missed in the next gives true, false.
            if (everMissed.contains(word) && !done.contains(word)) {
                done.insert(word);
                WordResult &result = resultOf(word);
                ++result.tried;
                ++result.read;
                result.results.append(true);
            }
        }
    }
    // First met is the order of `words` now; a stable sort keeps it among equals.
    std::stable_sort(words.begin(), words.end(), [](const WordResult &a, const WordResult &b) {
        // A miss among the last tries is not enough: missed, read, read still has one recent miss,
        // but the word is learned and goes behind.
        const bool aMissed = !a.learned() && a.recentMisses() > 0;
        const bool bMissed = !b.learned() && b.recentMisses() > 0;
        if (aMissed != bMissed) {
            return aMissed;
        }
        if (a.recentMisses() != b.recentMisses()) {
            return a.recentMisses() > b.recentMisses();
        }
        // Separates equal counts of recent misses: read, missed comes before missed, read.
        const bool aLastMissed = !a.results.isEmpty() && !a.results.constLast();
        const bool bLastMissed = !b.results.isEmpty() && !b.results.constLast();
        if (aLastMissed != bLastMissed) {
            return aLastMissed;
        }
        // Counts the misses of the whole history, also those older than the last RecentTries
        // tries.
        return a.missed > b.missed;
    });
    return words;
}

QStringList stillMissed(const QList<WordResult> &results)
{
    QStringList words;
    for (const WordResult &result : results) {
        if (!result.learned() && result.recentMisses() > 0) {
            words.append(result.word);
        }
    }
    return words;
}

double Day::percentRead() const
{
    return marked > 0 ? 100.0 * read / marked : -1;
}

bool Day::operator==(const Day &other) const
{
    // qFuzzyCompare() works relative to the size of its values and is of no use beside 0, which a
    // day without a pace has; adding 1 to both sides avoids that.
    return date == other.date && trainings == other.trainings && read == other.read &&
           marked == other.marked && qFuzzyCompare(secondsPerWord + 1, other.secondsPerWord + 1);
}

QList<Day> days(const QList<PracticeRecord> &records, const QString &list)
{
    struct Sum
    {
        Day day;
        double seconds = 0;
        int paced = 0;
    };
    // A QMap iterates by ascending key, which puts the days oldest first whatever the records'
    // order.
    QMap<QDate, Sum> sums;
    for (const PracticeRecord &record : records) {
        if (!list.isEmpty() && record.list != list) {
            continue;
        }
        Sum &sum = sums[record.when.date()];
        sum.day.date = record.when.date();
        ++sum.day.trainings;
        sum.day.read += record.read;
        sum.day.marked += marked(record);
        // Trainings without a pace stay out of the mean: 2.0, 0 and 3.0 seconds give 5.0 / 2 =
        // 2.5.
        if (record.secondsPerWord > 0) {
            sum.seconds += record.secondsPerWord;
            ++sum.paced;
        }
    }
    QList<Day> result;
    for (Sum &sum : sums) {
        sum.day.secondsPerWord = sum.paced > 0 ? sum.seconds / sum.paced : 0;
        result.append(sum.day);
    }
    return result;
}

QList<PracticeRecord> inPeriod(const QList<PracticeRecord> &records, const QDate &from, const QDate &to)
{
    QList<PracticeRecord> result;
    for (const PracticeRecord &record : records) {
        const QDate date = record.when.date();
        if ((!from.isValid() || date >= from) && (!to.isValid() || date <= to)) {
            result.append(record);
        }
    }
    return result;
}

QStringList lists(const QList<PracticeRecord> &records)
{
    QStringList names;
    for (const PracticeRecord &record : records) {
        if (!record.list.isEmpty() && !names.contains(record.list)) {
            names.append(record.list);
        }
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        // Names that differ only in case are separate entries; comparing them exactly gives them a
        // fixed order.
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

QPair<QDate, QDate> span(const QList<PracticeRecord> &records)
{
    QDate first;
    QDate last;
    for (const PracticeRecord &record : records) {
        const QDate date = record.when.date();
        if (!first.isValid() || date < first) {
            first = date;
        }
        if (!last.isValid() || date > last) {
            last = date;
        }
    }
    return {first, last};
}

} // namespace PracticeOverview
