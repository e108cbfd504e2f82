#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QString>

class QWidget;

// What the chart of a learner's progress shows, in plain values: the chart module knows nothing of
// the program's own classes.
struct ChartPoints
{
    QList<QDateTime> days;        // a training day each, at noon
    QList<double> percentRead;    // per day; below 0: nothing was marked
    QList<double> secondsPerWord; // per day; 0: all in the teacher's pace
    QString title;                // on paper only
    QString shareName;            // the line of the share read well
    QString paceName;             // the line of the pace
    QString dayFormat;            // of the time axis, "d MMM"
    QLocale locale;
};

// The chart module (zorbelinchart, the one part of the program that links Qt Charts), which the
// results page loads when it first shows a chart: the start does not pay for Qt Charts.
class ChartMaker
{
public:
    // A view for the page, owned by parent.
    virtual QWidget *makeView(QWidget *parent) = 0;
    // Shows the points in a view that makeView made; letters of fontPixels.
    virtual void show(QWidget *view, const ChartPoints &points, int fontPixels) = 0;
    // The chart drawn on white into a picture of that size, for paper, with its title and the names
    // of its axes.
    virtual QImage picture(const ChartPoints &points, const QSize &size, int fontPixels) = 0;

protected:
    ~ChartMaker() = default;
};

// The name of the function of the module that gives its ChartMaker.
#define ZORBELIN_CHART_MAKER "zorbelinChartMaker"
using ChartMakerFunction = ChartMaker *(*)();
