#include "progresschart.h"

#include "core/wording.h"
#include "ui/chartmaker.h"
#include "ui/overviewsheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>

namespace {

struct LoadedModule
{
    ChartMaker *maker = nullptr;
    QString problem; // why it is not loaded
};

// Loaded once a run, at the first chart, and never unloaded.
const LoadedModule &chartModule()
{
    static const LoadedModule module = [] {
        const QStringList folders = ProgressChart::moduleFolders();
        QString path = QDir(folders.constFirst()).filePath(QStringLiteral("zorbelinchart.so"));
        for (const QString &folder : folders) {
            const QString candidate = QDir(folder).filePath(QStringLiteral("zorbelinchart.so"));
            if (QFileInfo::exists(candidate)) {
                path = candidate;
                break;
            }
        }
        // A module that is not there is tried all the same, for the reason it gives.
        QLibrary library(path);
        LoadedModule loaded;
        if (auto make = reinterpret_cast<ChartMakerFunction>(library.resolve(ZORBELIN_CHART_MAKER))) {
            loaded.maker = make();
        } else {
            loaded.problem = library.errorString();
        }
        return loaded;
    }();
    return module;
}

ChartPoints pointsOf(const QList<PracticeOverview::Day> &days, const Texts &texts, const QLocale &locale)
{
    ChartPoints points;
    for (const PracticeOverview::Day &day : days) {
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

QStringList ProgressChart::moduleFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder, QDir::cleanPath(programFolder + QStringLiteral("/" ZORBELIN_MODULE_DIR))};
}

ProgressChart::ProgressChart(const Texts &texts, QWidget *parent) : QWidget(parent), m_texts(texts)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (ChartMaker *maker = chartModule().maker) {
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
        chartModule().maker->show(m_view, pointsOf(days, m_texts, locale), 13);
    } else {
        m_missing->setText(Wording(Text::ChartMissing, {chartModule().problem}).toString(m_texts));
    }
}

QImage ProgressChart::picture(const QList<PracticeOverview::Day> &days, const Texts &texts,
                              const QLocale &locale, const QSize &size, int fontPixels)
{
    ChartMaker *maker = chartModule().maker;
    return maker ? maker->picture(pointsOf(days, texts, locale), size, fontPixels) : QImage();
}
