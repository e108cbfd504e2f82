// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/practiceoverview.h"
#include "core/texts.h"

#include <QImage>
#include <QLocale>
#include <QWidget>

class QLabel;

// The chart of a learner's progress over the weeks: for every training day the share of the
// marked words read well (in per cent, on the left) and the pace (seconds a word, on the right),
// each day a point, so a learner with one training shows one. Its lines are thick and its letters
// large, for a projector and a screenshot.
//
// It is drawn by the results page's module (zorbelinresults, with Qt Charts), loaded by the first
// chart made, never by the start. Where the module cannot be loaded (Qt Charts is not installed),
// the chart's place says so and what to install; the rest of the page works.
class ProgressChart : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressChart(const Texts &texts, QWidget *parent = nullptr);

    // Shows the days, with the texts and numbers of the language.
    void showDays(const QList<PracticeOverview::Day> &days, const QLocale &locale);
    // The same chart drawn into a picture of that size on white, for paper; letters of fontPixels. A
    // null picture when the chart module cannot be loaded.
    static QImage picture(const QList<PracticeOverview::Day> &days, const Texts &texts, const QLocale &locale,
                          const QSize &size, int fontPixels);

private:
    const Texts &m_texts;
    QWidget *m_view = nullptr;
    QLabel *m_missing = nullptr;
};
