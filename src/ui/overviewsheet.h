// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/outcome.h"
#include "core/practiceoverview.h"
#include "core/texts.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <memory>

class QPageLayout;
class QPagedPaintDevice;
class QTextDocument;

// The overview of one learner for a period, as the results page shows it and as it goes on paper
// (A4, printed or written as a PDF file): the chart of the training days, the trainings, newest
// first, and the words still missed, in the interface language.
struct OverviewSheet
{
    QString learner;
    QDate from;
    QDate to;
    QString list;                    // the list shown, or sAllLists
    QList<PracticeRecord> trainings; // newest first
    QList<PracticeOverview::WordResult> words;
    QList<PracticeOverview::Day> days;

    // The cells of a training's row: date, kind, level, list, pace, shown, result, missed words.
    static QStringList trainingCells(const PracticeRecord &record, const Texts &texts, const QLocale &locale);
    // A word's last results as marks, oldest first: ✓ read well, ✗ missed.
    static QString recentMarks(const PracticeOverview::WordResult &result);
    // How a day is written in the language: "2 november 2026", or short as on the chart, "2 nov.".
    static QString dayFormat(const QLocale &locale, bool withYear);
    // The headings of the training rows' cells.
    static QStringList trainingHeadings(const Texts &texts);

    // The sheet as a document, laid out on pages of A4 less the margins.
    std::unique_ptr<QTextDocument> document(const Texts &texts, const QLocale &locale) const;
    // Writes the sheet as a PDF file at path, replacing it whole or not at all; a failure names the
    // file and the reason.
    Outcome writePdf(const QString &path, const Texts &texts, const QLocale &locale) const;
    // Draws the sheet on a printer (or any paged device) set up by the caller.
    void print(QPagedPaintDevice *device, const Texts &texts, const QLocale &locale) const;

    // The page the sheet is laid out for: A4 with margins of 15 mm.
    static QPageLayout pageLayout();
};
