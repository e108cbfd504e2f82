#pragma once

#include "core/practiceoverview.h"
#include "core/texts.h"

#include <QImage>
#include <QLocale>
#include <QWidget>

class QChart;
class QChartView;

// The chart of a learner's progress over the weeks: for every training day the share of the
// marked words read well (in per cent, on the left) and the pace (seconds a word, on the right),
// each day a point, so a learner with one training shows one. Its lines are thick and its letters
// large, for a projector and a screenshot.
//
// Qt Charts is loaded by the first chart, not with the main window: the results page makes this
// widget when it first shows a learner.
class ProgressChart : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressChart(QWidget *parent = nullptr);

    // Shows the days, with the texts and numbers of the language.
    void showDays(const QList<PracticeOverview::Day> &days, const Texts &texts, const QLocale &locale);
    // The same chart drawn into a picture of that size on white, for paper; letters of fontPixels.
    static QImage picture(const QList<PracticeOverview::Day> &days, const Texts &texts, const QLocale &locale,
                          const QSize &size, int fontPixels);

private:
    static QChart *makeChart(const QList<PracticeOverview::Day> &days, const Texts &texts,
                             const QLocale &locale, int fontPixels, bool forPaper);

    QChartView *m_view;
};
