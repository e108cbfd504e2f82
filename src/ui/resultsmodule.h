// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QPageLayout;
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

// The results page's module (zorbelinresults, the one part of the program that links Qt Charts and
// Qt Print Support), which the page loads when it first shows a chart or prints: the start does not
// pay for either.
class ResultsModule
{
public:
    // A view for the page, owned by parent.
    virtual QWidget *makeView(QWidget *parent) = 0;
    // Shows the points in a view that makeView made; letters of fontPixels.
    virtual void show(QWidget *view, const ChartPoints &points, int fontPixels) = 0;
    // The chart drawn on white into a picture of that size, for paper, with its title and the names
    // of its axes.
    virtual QImage picture(const ChartPoints &points, const QSize &size, int fontPixels) = 0;
    // Asks for a printer in the print dialog over parent, set up for the page layout, and when the
    // user prints, has draw draw on it.
    virtual void print(QWidget *parent, const QString &documentName, const QPageLayout &layout,
                       const std::function<void(QPagedPaintDevice *)> &draw) = 0;

protected:
    ~ResultsModule() = default;
};

// The name of the function of the module that gives its ResultsModule.
#define ZORBELIN_RESULTS_MODULE "zorbelinResultsModule"
using ResultsModuleFunction = ResultsModule *(*)();

// The program's side: the module, loaded at the first call and never unloaded.
namespace ResultsModuleLoader {
// The module; null when it cannot be loaded.
ResultsModule *module();
// Why it cannot be loaded.
QString problem();
// Where it is looked for: beside the program (a build, a portable copy), then in the installed
// program's library folder.
QStringList folders();
} // namespace ResultsModuleLoader
