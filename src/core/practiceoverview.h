// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/practicelog.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What the practice log says of one learner's progress, for the results page and its overview on
// paper: each training's score, each word's tries with its last results, the words still missed
// (ranked by the misses among the last tries), the training days of the chart and a period. Read
// from the log's records alone; nothing here is stored.
namespace PracticeOverview {

// The tries of a word that rank it among the words missed most often: the most recent ones.
constexpr int RecentTries = 5;
// A word read well this many times in a row, the last tries, counts as learned: it leaves the words
// still missed.
constexpr int LearnedInARow = 2;

// The words of a training the adult marked, read well or missed.
int marked(const PracticeRecord &record);
// The share of the marked words read well, in whole per cent (rounded); -1 when none was marked.
int percentRead(int read, int marked);

// One word of a learner's trainings: in how many it was marked, read well or missed (a word missed
// in a training counts as missed there, also when a second showing of it was read), and its results
// from the first try to the last.
struct WordResult
{
    QString word;
    int tried = 0;
    int read = 0;
    int missed = 0;
    QList<bool> results; // oldest first; true: read well

    // The misses among the last RecentTries tries.
    int recentMisses() const;
    // The last RecentTries results, oldest first.
    QList<bool> recentResults() const;
    // Read well the last LearnedInARow times.
    bool learned() const;
    bool operator==(const WordResult &other) const;
};

// The words the learner ever missed in the records (newest first, as PracticeLog::ofLearner gives
// them), with their tries. First the words still missed: not learned, with a miss among the last
// tries, most recent misses first, then the one missed at its last try, then the one missed more
// often in all, then as first met. After them the learned words, in the same order. A line of a log
// from before the words read well were written counts its misses alone.
QList<WordResult> wordResults(const QList<PracticeRecord> &newestFirst);

// The words still missed among the results, in their order.
QStringList stillMissed(const QList<WordResult> &results);

// One day of trainings, for the chart over the weeks.
struct Day
{
    QDate date;
    int trainings = 0;
    int read = 0;
    int marked = 0;
    // The mean seconds a word of the day's trainings with a pace; 0 when all were in the teacher's
    // pace.
    double secondsPerWord = 0;

    // The share read well, in per cent (not rounded); -1 when nothing was marked.
    double percentRead() const;
    bool operator==(const Day &other) const;
};

// The days of the records (in any order) on which a training of the list was held (all lists when
// list is empty), oldest first.
QList<Day> days(const QList<PracticeRecord> &records, const QString &list = QString());

// The records held from the day `from` to the day `to`, both included, in their order. An invalid
// date leaves that end open.
QList<PracticeRecord> inPeriod(const QList<PracticeRecord> &records, const QDate &from, const QDate &to);

// The lists of the records, each once, sorted without regard to case.
QStringList lists(const QList<PracticeRecord> &records);

// The first and last day of the records; invalid dates when there are none.
QPair<QDate, QDate> span(const QList<PracticeRecord> &records);

} // namespace PracticeOverview
