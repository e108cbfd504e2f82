// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "overviewsheet.h"

#include "core/wording.h"
#include "core/xmlfile.h"
#include "ui/progresschart.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace {

// Builds a learner's practice overview as HTML in a QTextDocument and puts it on A4 paper or into
// a PDF. document() assembles the period, chart, trainings and words still missed from the sheet's
// fields; print() sends the result to a paged device, and writePdf() calls print() with a PDF
// writer. The margin serves both pageLayout() and the document's page size, which must agree for
// the text to fill the printed area. The training table's headings, cells and column numbers also
// depend on one shared order.
constexpr double MarginMm = 15;
// The document's own unit: a pixel at 96 dots an inch, as QTextDocument lays out.
constexpr double UnitsPerMm = 96 / 25.4;

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// A row of cells; those of the columns `whole` on one line, so a date or a score is never broken.
QString row(const QStringList &cells, const QString &tag, const QList<int> &rightAligned = {},
            const QList<int> &whole = {}, const QList<int> &widths = {})
{
    QString html = QStringLiteral("<tr>");
    for (qsizetype i = 0; i < cells.size(); ++i) {
        QString attributes = rightAligned.contains(int(i)) ? QStringLiteral(" align=\"right\"") : QString();
        if (i < widths.size()) {
            attributes += QStringLiteral(" width=\"%1%\"").arg(widths.at(i));
        }
        if (whole.contains(int(i))) {
            attributes += QStringLiteral(" style=\"white-space: nowrap\"");
        }
        // The three values are filled in by one arg() call, so a "%1" within a cell's text stays
        // as it is; chained calls would replace it. Cells are escaped here, so callers pass plain
        // text.
        html += QStringLiteral("<%1%2>%3</%1>").arg(tag, attributes, escaped(cells.at(i)));
    }
    return html + QStringLiteral("</tr>");
}

} // namespace

QStringList OverviewSheet::trainingHeadings(const Texts &texts)
{
    // The order must match trainingCells() and the column widths and numbers that document()
    // passes to row().
    return {texts.text(Text::WhenColumn),   texts.text(Text::KindColumn),       texts.text(Text::LevelColumn),
            texts.text(Text::ListColumn),   texts.text(Text::PaceColumn),       texts.text(Text::ShownColumn),
            texts.text(Text::ResultColumn), texts.text(Text::MissedWordsColumn)};
}

QStringList OverviewSheet::trainingCells(const PracticeRecord &record, const Texts &texts,
                                         const QLocale &locale)
{
    QString kind;
    switch (record.kind) {
    case PracticeRecord::Kind::List:
        kind = texts.text(Text::KindList);
        break;
    case PracticeRecord::Kind::MissedWords:
        kind = texts.text(Text::KindMissedWords);
        break;
    case PracticeRecord::Kind::MostMissed:
        kind = texts.text(Text::MostMissedList);
        break;
    }
    // The words a learner missed most often (and the missed words of such a training, which have no
    // level either: a list always has one) are named in the language in force, whatever language the
    // log was written in.
    const bool mostMissed = record.kind != PracticeRecord::Kind::List && record.level.isEmpty();
    const int marked = PracticeOverview::marked(record);
    const int percent = PracticeOverview::percentRead(record.read, marked);
    // A negative percentage means there is no score to give, and the cell stays empty.
    const QString result =
        percent < 0 ? QString()
                    : Wording(Text::ReadOfMarked, {locale.toString(record.read), locale.toString(marked),
                                                   locale.toString(percent)})
                          .toString(texts);
    // The date has the same form in every language, as in "2026-03-05 14:07", while the numbers
    // follow the locale: a pace of 2.5 reads "2,5" in German. A pace of zero or less shows the
    // text for the teacher's pace instead.
    return {record.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            kind,
            record.level,
            mostMissed ? texts.text(Text::MostMissedList) : record.list,
            record.secondsPerWord > 0 ? locale.toString(record.secondsPerWord, 'f', 1)
                                      : texts.text(Text::TeacherPaceCell),
            locale.toString(record.shown),
            result,
            record.missedWords.join(QStringLiteral(", "))};
}

QString OverviewSheet::dayFormat(const QLocale &locale, bool withYear)
{
    // German puts a point after the day: "2. November".
    const QString day = locale.language() == QLocale::German ? QStringLiteral("d.") : QStringLiteral("d");
    // With the year the month is written out, as in "2 November 2026"; without it the month is
    // shortened, as in "2 Nov".
    return withYear ? day + QStringLiteral(" MMMM yyyy") : day + QStringLiteral(" MMM");
}

QString OverviewSheet::recentMarks(const PracticeOverview::WordResult &result)
{
    QString marks;
    for (const bool read : result.recentResults()) {
        // One mark for each recent try, a check mark for read and a cross for missed, in the order
        // recentResults() gives them.
        marks += read ? QChar(0x2713) : QChar(0x2717);
    }
    return marks;
}

QPageLayout OverviewSheet::pageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
}

std::unique_ptr<QTextDocument> OverviewSheet::document(const Texts &texts, const QLocale &locale) const
{
    auto document = std::make_unique<QTextDocument>();
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // The area inside the margins, in the document's units: 210 - 30 = 180 mm gives about 680
    // across, and 297 - 30 = 267 mm about 1009 down.
    const QSizeF page((a4.width() - 2 * MarginMm) * UnitsPerMm, (a4.height() - 2 * MarginMm) * UnitsPerMm);
    // With an explicit page size QTextDocument prints its pages as they are, scaled to the device.
    // Without one it would break the text anew, adding margins and page numbers of its own.
    document->setPageSize(page);
    // The device's page layout already holds the margins; the document's default margin would come
    // on top of them.
    document->setDocumentMargin(0);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.5);
    document->setDefaultFont(font);
    // Applies only to HTML set afterwards, so it has to come before setHtml().
    document->setDefaultStyleSheet(
        QStringLiteral("h1 { font-size: 16pt; } h2 { font-size: 12pt; margin-top: 14px; } td, th { "
                       "font-size: 7.5pt; } th { background-color: #e8e8e8; "
                       "text-align: left; } .hint { color: #444444; }"));

    const QString longDate = dayFormat(locale, true);
    QString html = QStringLiteral("<h1>%1</h1><p>%2</p>")
                       .arg(escaped(Wording(Text::OverviewTitle, {learner}).toString(texts)),
                            escaped(Wording(Text::OverviewPeriod, {locale.toString(from, longDate),
                                                                   locale.toString(to, longDate), list})
                                        .toString(texts)));
    if (trainings.isEmpty()) {
        html += QStringLiteral("<p>%1</p>").arg(escaped(texts.text(Text::NoTrainingsInPeriod)));
    } else {
        // The chart at three times its size on paper, so it prints sharp.
        const QSize shown(int(page.width()), int(page.width() * 0.42));
        // At 680 by 285 units the picture is made 2040 by 855, and the last argument grows by the
        // same factor to keep its proportion. The width and height in the image tag bring it back
        // to the size shown.
        const QImage chart = ProgressChart::picture(days, texts, locale, shown * 3, 11 * 3);
        // Without the chart module the sheet goes without its chart.
        if (!chart.isNull()) {
            // The name must be the same as the image tag's source, as the document finds the
            // picture by it; nothing is loaded from a file.
            document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("zorbelin:chart")),
                                  chart);
            html += QStringLiteral("<p><img src=\"zorbelin:chart\" width=\"%1\" height=\"%2\"></p>")
                        .arg(shown.width())
                        .arg(shown.height());
        }
    }

    // The heading without the colon of the page's label.
    QString trainingsHeading = texts.text(Text::Trainings).trimmed();
    if (trainingsHeading.endsWith(QLatin1Char(':'))) {
        trainingsHeading.chop(1);
    }
    html += QStringLiteral("<h2>%1</h2>").arg(escaped(trainingsHeading.trimmed()));
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">");
    // The share of the width each column takes; the date and the score are never broken.
    html += row(trainingHeadings(texts), QStringLiteral("th"), {}, {}, {14, 11, 9, 12, 9, 8, 20, 17});
    for (const PracticeRecord &record : trainings) {
        // Columns count from 0: pace (4) and words shown (5) are aligned right, date (0) and
        // result (6) stay on one line.
        html += row(trainingCells(record, texts, locale), QStringLiteral("td"), {4, 5}, {0, 6});
    }
    html += QStringLiteral("</table>");

    html += QStringLiteral("<h2>%1</h2>").arg(escaped(texts.text(Text::StillMissedHeading)));
    // Points into `words` instead of copying the results; the pointers are used only within this
    // call, which doesn't change the list.
    QList<const PracticeOverview::WordResult *> stillMissed;
    for (const PracticeOverview::WordResult &result : words) {
        // Both conditions count: a word not yet learned but without a miss among its recent tries
        // is left out, and so is a learned word that still has an older miss among them.
        if (!result.learned() && result.recentMisses() > 0) {
            stillMissed.append(&result);
        }
    }
    if (stillMissed.isEmpty()) {
        html += QStringLiteral("<p>%1</p>").arg(escaped(texts.text(Text::NoneStillMissed)));
    } else {
        html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
        html +=
            row({texts.text(Text::WordColumn), texts.text(Text::RecentColumn), texts.text(Text::TriedColumn),
                 texts.text(Text::ReadColumn), texts.text(Text::MissedColumn)},
                QStringLiteral("th"));
        for (const PracticeOverview::WordResult *result : stillMissed) {
            html += row({result->word, recentMarks(*result), locale.toString(result->tried),
                         locale.toString(result->read), locale.toString(result->missed)},
                        QStringLiteral("td"), {2, 3, 4});
        }
        html += QStringLiteral("</table>");
        html +=
            QStringLiteral("<p class=\"hint\">%1</p>")
                .arg(escaped(Wording(Text::MostMissedHint, {QString::number(PracticeOverview::RecentTries),
                                                            QString::number(PracticeOverview::LearnedInARow)})
                                 .toString(texts)));
    }
    // The foot carries the day the sheet is made, not the end of the period, so the same data
    // gives a different foot on another day.
    html += QStringLiteral("<p class=\"hint\">%1</p>")
                .arg(escaped(Wording(Text::OverviewFoot, {locale.toString(QDate::currentDate(), longDate)})
                                 .toString(texts)));
    // Comes last, once the style sheet and the chart are in place for the HTML to use.
    document->setHtml(html);
    return document;
}

void OverviewSheet::print(QPagedPaintDevice *device, const Texts &texts, const QLocale &locale) const
{
    // The temporary document lives until print() returns. The page layout is the device's own, so
    // a caller sets it beforehand, as writePdf() does with pageLayout().
    document(texts, locale)->print(device);
}

Outcome OverviewSheet::writePdf(const QString &path, const Texts &texts, const QLocale &locale) const
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath() also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        return Outcome::failure(
            XmlFile::cannotWrite(path, Wording(Text::FolderNotCreated, {QDir::toNativeSeparators(folder)})));
    }
    // QSaveFile writes to a temporary file and puts it at `path` only on commit(), so a failure on
    // the way leaves an earlier file there unchanged.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Outcome::failure(XmlFile::cannotWrite(path, file.errorString()));
    }
    {
        // The inner block ends the writer before the file is committed, so that nothing of the PDF
        // is written after commit().
        QPdfWriter writer(&file);
        writer.setPageLayout(pageLayout());
        // Makes the output finer without changing the layout: the document's 96 units an inch are
        // scaled by 300 / 96 = 3.125.
        writer.setResolution(300);
        writer.setTitle(Wording(Text::OverviewTitle, {learner}).toString(texts));
        writer.setCreator(QStringLiteral("Zorbelin"));
        print(&writer, texts, locale);
    }
    // print() returns no result, so write errors are picked up from the file here. commit() is
    // reached only when the first two checks pass; otherwise the temporary file is dropped with
    // `file`.
    if (file.error() != QFileDevice::NoError || !file.flush() || !file.commit()) {
        return Outcome::failure(XmlFile::cannotWrite(path, file.errorString()));
    }
    return Outcome();
}
