#include "progresschart.h"

#include "ui/overviewsheet.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QVBoxLayout>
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

qint64 noonOf(const QDate &date)
{
    return QDateTime(date, QTime(12, 0)).toMSecsSinceEpoch();
}

} // namespace

ProgressChart::ProgressChart(QWidget *parent) : QWidget(parent), m_view(new QChartView(this))
{
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

void ProgressChart::showDays(const QList<PracticeOverview::Day> &days, const Texts &texts,
                             const QLocale &locale)
{
    QChart *old = m_view->chart();
    m_view->setChart(makeChart(days, texts, locale, 13, false));
    // The view owned the chart it showed; a chart it replaces is the caller's to delete.
    delete old;
}

QChart *ProgressChart::makeChart(const QList<PracticeOverview::Day> &days, const Texts &texts,
                                 const QLocale &locale, int fontPixels, bool forPaper)
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setLocalizeNumbers(true);
    chart->setLocale(locale);
    // On screen the page says what the chart is, and the legend and the colours of the axes' numbers
    // say which line is which: the plot keeps the height a small screen leaves. Paper, perhaps grey,
    // names them all.
    if (forPaper) {
        chart->setTitle(texts.text(Text::ChartTitle));
        chart->setTitleFont(chartFont(fontPixels + 2, true));
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(chartFont(fontPixels));
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);

    auto *share = new QLineSeries;
    share->setName(texts.text(Text::ShareReadSeries));
    // Lines as thick on paper as on screen, whatever the picture's size.
    const int lineWidth = std::max(3, fontPixels / 4);
    share->setPen(QPen(ShareColour, lineWidth));
    auto *pace = new QLineSeries;
    pace->setName(texts.text(Text::PaceSeries));
    pace->setPen(QPen(PaceColour, lineWidth, Qt::DashLine));
    double slowest = 0;
    for (const PracticeOverview::Day &day : days) {
        if (day.marked > 0) {
            share->append(double(noonOf(day.date)), day.percentRead());
        }
        if (day.secondsPerWord > 0) {
            pace->append(double(noonOf(day.date)), day.secondsPerWord);
            slowest = std::max(slowest, day.secondsPerWord);
        }
    }
    for (QLineSeries *series : {share, pace}) {
        // Every day a point: one day alone is a point, not an empty chart.
        series->setPointsVisible(true);
        series->setMarkerSize(fontPixels * 0.55);
        chart->addSeries(series);
    }

    auto *time = new QDateTimeAxis;
    time->setFormat(OverviewSheet::dayFormat(locale, false));
    time->setLabelsFont(chartFont(fontPixels));
    QDate first = days.isEmpty() ? QDate::currentDate() : days.constFirst().date;
    QDate last = days.isEmpty() ? first : days.constLast().date;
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
    if (forPaper) {
        percent->setTitleText(texts.text(Text::ShareReadSeries));
        percent->setTitleFont(chartFont(fontPixels));
        percent->setTitleBrush(ShareColour);
    }
    auto *seconds = new QValueAxis;
    // A top that the ticks divide into round numbers.
    const double step = forPaper ? 5 : 4;
    seconds->setRange(0, step * std::max(1.0, std::ceil(slowest * 1.2 / step)));
    seconds->setTickCount(forPaper ? 6 : 5);
    seconds->setLabelFormat(QStringLiteral("%.1f"));
    seconds->setLabelsFont(chartFont(fontPixels));
    seconds->setLabelsColor(PaceColour);
    if (forPaper) {
        seconds->setTitleText(texts.text(Text::PaceSeries));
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

QImage ProgressChart::picture(const QList<PracticeOverview::Day> &days, const Texts &texts,
                              const QLocale &locale, const QSize &size, int fontPixels)
{
    QGraphicsScene scene;
    QChart *chart = makeChart(days, texts, locale, fontPixels, true);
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
