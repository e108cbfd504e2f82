// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/outcome.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One training that the adult marked: who read which list, how fast, and how it went.
struct PracticeRecord
{
    // What was trained: a list, the missed words of a training (logged under the list they came
    // from), or the words a learner missed most often (logged under the list sMostMissedList).
    enum class Kind
    {
        List,
        MissedWords,
        MostMissed
    };

    QDateTime when;
    QString learner;
    QString level;
    QString list;
    int speed = 0;             // the speed bar's position
    double secondsPerWord = 0; // a word and its blank; 0 in the teacher's pace, where the adult decides
    int shown = 0;             // words shown at least once
    int read = 0;              // marked read well
    int missed = 0;            // marked missed
    QStringList missedWords;   // each once, in the order shown
    Kind kind = Kind::List;
    QStringList readWords; // the words read well, each once, in the order shown

    bool operator==(const PracticeRecord &other) const;
};

// The practice log: a CSV file in UTF-8 with a header line, one line a training, as a spreadsheet
// opens it. Lines are only ever appended; nothing that is there is rewritten.
//
// The fields: datum (yyyy-MM-dd HH:mm, local time), leerling, niveau, lijst, snelheid, seconden per
// woord (with a decimal point; empty in the teacher's pace), getoond, goed, gemist, gemiste woorden (the
// words joined by "; ", a ";" or "\" of a word written after a "\", and a single empty word written
// as a "\" alone), soort training ("lijst", "gemiste woorden" or "meest gemist"), goed gelezen woorden
// (the words read well, joined as the missed ones). A field holding a
// comma, a quote or a line break is quoted, its quotes doubled; a field that a spreadsheet would take
// for a formula (it begins with "=", "+", "-", "@", a tab or a carriage return) is written after a
// "'".
//
// A line of a log written before the last two columns came reads as before: a training without a
// level is taken for one of the words missed most often (their words come from many levels), any
// other for a list; a line without the words read well names none. A log begun before a column came
// keeps its header: nothing that is there is rewritten.
namespace PracticeLog {

// The header line, without its line break.
QByteArray header();

// The line of a record, without its line break.
QByteArray line(const PracticeRecord &record);

// Appends the record to the log at path, with the header first when the file is new or empty, and
// flushes it. The folder is made when it is missing. Fails, naming the file and the reason, when it
// cannot be written; what the file held stays.
Outcome append(const QString &path, const PracticeRecord &record);

// The records of the log at path, in the file's order. Lines that are not records (the header, a
// line cut short) are passed over; a missing file has none. Fails when the file cannot be read or
// is larger than MaxSize, naming the file and the reason.
Result<QList<PracticeRecord>> read(const QString &path);

// The largest log that is read: some hundred thousand trainings.
constexpr qint64 MaxSize = 64 * 1024 * 1024;

// The records of one learner (the names compared without the spaces around them, ignoring case),
// newest first (of two in the same minute, the one later in the log). An empty name gives the records
// without a name.
QList<PracticeRecord> ofLearner(const QList<PracticeRecord> &records, const QString &learner);

// The learners of the records, each once (the names compared ignoring case, spelt as in the newest
// record), sorted without regard to case; a record without a name gives none.
QStringList learners(const QList<PracticeRecord> &records);

// The names of learners with one more, in the same order; the names as they are when they hold it.
QStringList withLearner(const QStringList &names, const QString &learner);

// Writes the records, with the header, to a CSV file of their own at path, for a spreadsheet: as the
// log writes them, in UTF-8 after a byte order mark (so that a spreadsheet takes it for UTF-8). The
// file is replaced whole or not at all; a failure names the file and the reason.
Outcome exportTo(const QString &path, const QList<PracticeRecord> &records);

} // namespace PracticeLog
