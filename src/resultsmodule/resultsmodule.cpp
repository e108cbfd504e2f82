// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results page's module: the chart of a learner's progress, drawn with Qt Charts, and the print
// dialog of Qt Print Support. The program loads it when the page first shows a chart or prints, so
// these libraries (and the OpenGL libraries Qt Charts needs) cost the start nothing.

#include "ui/resultsmodule.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Two colours that stay apart on a projector and in grey on paper: a dark blue line and an orange
// dashed one.
const QColor ShareColour(0x1f, 0x4e, 0x9a);
const QColor PaceColour(0xd0, 0x5a, 0x10);

QFont chartFont(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// On screen the page says what the chart is, and the legend and the colours of the axes' numbers
// say which line is which: the plot keeps the height a small screen leaves. Paper, perhaps grey,
// names them all.
QChart *makeChart(const ChartPoints &points, int fontPixels, bool forPaper)
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setLocalizeNumbers(true);
    chart->setLocale(points.locale);
    if (forPaper) {
        chart->setTitle(points.title);
        chart->setTitleFont(chartFont(fontPixels + 2, true));
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(chartFont(fontPixels));
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);

    auto *share = new QLineSeries;
    share->setName(points.shareName);
    // Lines as thick on paper as on screen, whatever the picture's size.
    const int lineWidth = std::max(3, fontPixels / 4);
    share->setPen(QPen(ShareColour, lineWidth));
    auto *pace = new QLineSeries;
    pace->setName(points.paceName);
    pace->setPen(QPen(PaceColour, lineWidth, Qt::DashLine));
    double slowest = 0;
    for (qsizetype i = 0; i < points.days.size(); ++i) {
        const double x = double(points.days.at(i).toMSecsSinceEpoch());
        if (points.percentRead.at(i) >= 0) {
            share->append(x, points.percentRead.at(i));
        }
        if (points.secondsPerWord.at(i) > 0) {
            pace->append(x, points.secondsPerWord.at(i));
            slowest = std::max(slowest, points.secondsPerWord.at(i));
        }
    }
    for (QLineSeries *series : {share, pace}) {
        // Every day a point: one day alone is a point, not an empty chart.
        series->setPointsVisible(true);
        series->setMarkerSize(fontPixels * 0.55);
        chart->addSeries(series);
    }

    auto *time = new QDateTimeAxis;
    time->setFormat(points.dayFormat);
    time->setLabelsFont(chartFont(fontPixels));
    QDate first = points.days.isEmpty() ? QDate::currentDate() : points.days.constFirst().date();
    QDate last = points.days.isEmpty() ? first : points.days.constLast().date();
    // Half a day of room at either end, and a week at least, so the points never sit on the edge.
    const qint64 span = first.daysTo(last);
    if (span < 6) {
        first = first.addDays(-(6 - span) / 2);
        last = first.addDays(6);
    }
    time->setRange(QDateTime(first, QTime(0, 0)), QDateTime(last, QTime(23, 59)));
    time->setTickCount(int(std::clamp<qint64>(first.daysTo(last) + 1, 2, 8)));
    auto *percent = new QValueAxis;
    percent->setRange(0, 100);
    percent->setTickCount(forPaper ? 6 : 5);
    percent->setLabelFormat(QStringLiteral("%.0f"));
    percent->setLabelsFont(chartFont(fontPixels));
    percent->setLabelsColor(ShareColour);
    auto *seconds = new QValueAxis;
    // A top that the ticks divide into round numbers.
    const double step = forPaper ? 5 : 4;
    seconds->setRange(0, step * std::max(1.0, std::ceil(slowest * 1.2 / step)));
    seconds->setTickCount(forPaper ? 6 : 5);
    seconds->setLabelFormat(QStringLiteral("%.1f"));
    seconds->setLabelsFont(chartFont(fontPixels));
    seconds->setLabelsColor(PaceColour);
    if (forPaper) {
        percent->setTitleText(points.shareName);
        percent->setTitleFont(chartFont(fontPixels));
        percent->setTitleBrush(ShareColour);
        seconds->setTitleText(points.paceName);
        seconds->setTitleFont(chartFont(fontPixels));
        seconds->setTitleBrush(PaceColour);
    }
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(percent, Qt::AlignLeft);
    chart->addAxis(seconds, Qt::AlignRight);
    share->attachAxis(time);
    share->attachAxis(percent);
    pace->attachAxis(time);
    pace->attachAxis(seconds);
    return chart;
}

class QtResultsModule final : public ResultsModule
{
public:
    QWidget *makeView(QWidget *parent) override
    {
        auto *view = new QChartView(parent);
        view->setRenderHint(QPainter::Antialiasing);
        view->setFrameShape(QFrame::NoFrame);
        return view;
    }

    void show(QWidget *view, const ChartPoints &points, int fontPixels) override
    {
        auto *chartView = static_cast<QChartView *>(view);
        QChart *old = chartView->chart();
        chartView->setChart(makeChart(points, fontPixels, false));
        // The view owned the chart it showed; a chart it replaces is the caller's to delete.
        delete old;
    }

    QImage picture(const ChartPoints &points, const QSize &size, int fontPixels) override
    {
        QGraphicsScene scene;
        QChart *chart = makeChart(points, fontPixels, true);
        scene.addItem(chart); // the scene owns it
        chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
        chart->layout()->activate();
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), QRectF(QPointF(0, 0), QSizeF(size)));
        return image;
    }

    void print(QWidget *parent, const QString &documentName, const QPageLayout &layout,
               const std::function<void(QPagedPaintDevice *)> &draw) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(layout);
        printer.setDocName(documentName);
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() == QDialog::Accepted) {
            draw(&printer);
        }
    }
};

} // namespace

extern "C" Q_DECL_EXPORT ResultsModule *zorbelinResultsModule()
{
    static QtResultsModule module;
    return &module;
}
