// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progresschart.h"

#include "core/wording.h"
#include "ui/overviewsheet.h"
#include "ui/resultsmodule.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Turns the training days of a learner into plain points and has the loaded results module draw
// them. The constructor settles once whether the widget holds the module's view or a label in its
// place, and showDays() fills whichever is there. picture() needs no widget: it hands the same
// points to the module and gets an image back. Both ways go through pointsOf(), so page and paper
// show the same values.
ChartPoints pointsOf(const QList<PracticeOverview::Day> &days, const Texts &texts, const QLocale &locale)
{
    ChartPoints points;
    for (const PracticeOverview::Day &day : days) {
        // Noon stays clear of clock changes at night; on some days midnight does not exist in
        // local time.
        points.days.append(QDateTime(day.date, QTime(12, 0)));
        points.percentRead.append(day.percentRead());
        points.secondsPerWord.append(day.secondsPerWord);
    }
    points.title = texts.text(Text::ChartTitle);
    points.shareName = texts.text(Text::ShareReadSeries);
    points.paceName = texts.text(Text::PaceSeries);
    points.dayFormat = OverviewSheet::dayFormat(locale, false);
    points.locale = locale;
    return points;
}

} // namespace

ProgressChart::ProgressChart(const Texts &texts, QWidget *parent) : QWidget(parent), m_texts(texts)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // One of m_view and m_missing is set here and the other stays null; showDays() relies on that,
    // and on the module staying loaded.
    if (ResultsModule *maker = ResultsModuleLoader::module()) {
        m_view = maker->makeView(this);
        layout->addWidget(m_view);
    } else {
        m_missing = new QLabel(this);
        m_missing->setWordWrap(true);
        m_missing->setAlignment(Qt::AlignCenter);
        m_missing->setObjectName(QStringLiteral("chartMissing"));
        layout->addWidget(m_missing);
    }
}

void ProgressChart::showDays(const QList<PracticeOverview::Day> &days, const QLocale &locale)
{
    if (m_view) {
        ResultsModuleLoader::module()->show(m_view, pointsOf(days, m_texts, locale), 13);
    } else {
        m_missing->setText(Wording(Text::ChartMissing, {ResultsModuleLoader::problem()}).toString(m_texts));
    }
}

QImage ProgressChart::picture(const QList<PracticeOverview::Day> &days, const Texts &texts,
                              const QLocale &locale, const QSize &size, int fontPixels)
{
    ResultsModule *maker = ResultsModuleLoader::module();
    return maker ? maker->picture(pointsOf(days, texts, locale), size, fontPixels) : QImage();
}
