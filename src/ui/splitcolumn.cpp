#include "splitcolumn.h"

#include "ui/wordsedit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

// Room at either side of a split.
constexpr int Padding = 6;
// Marks a teacher's own split.
const QString OwnMark = QStringLiteral("\u270E");
const QString SyllableMark = QStringLiteral("-");

} // namespace

SplitColumn::SplitColumn(WordsEdit *memo, SplitOf splitOf)
    : QWidget(memo), m_memo(memo), m_splitOf(std::move(splitOf))
{
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    // Drawn again as the memo scrolls, changes or moves its cursor.
    connect(memo, &QPlainTextEdit::updateRequest, this, [this] { update(); });
    connect(memo, &QPlainTextEdit::cursorPositionChanged, this, [this] { update(); });
    memo->setSideColumn(this, Padding * 2);
}

QString SplitColumn::text(const Split &split)
{
    QStringList syllables;
    for (const QStringList &groups : split.syllables) {
        syllables.append(groups.join(QLatin1Char('|')));
    }
    QString text = syllables.join(SyllableMark);
    if (split.own && !text.isEmpty()) {
        text += QLatin1Char(' ') + OwnMark;
    }
    return text;
}

QString SplitColumn::textOfLine(int line) const
{
    const QTextBlock block = m_memo->document()->findBlockByNumber(line);
    return block.isValid() ? text(m_splitOf(block.text())) : QString();
}

int SplitColumn::groupGap() const
{
    return std::max(2, fontMetrics().horizontalAdvance(QLatin1Char(' ')) / 2);
}

int SplitColumn::syllableGap() const
{
    return std::max(3, fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 2 / 3);
}

int SplitColumn::widthOf(const Split &split) const
{
    const QFontMetrics metrics = fontMetrics();
    int width = 0;
    for (qsizetype s = 0; s < split.syllables.size(); ++s) {
        if (s > 0) {
            width += 2 * syllableGap() + metrics.horizontalAdvance(SyllableMark);
        }
        const QStringList &groups = split.syllables.at(s);
        for (qsizetype g = 0; g < groups.size(); ++g) {
            width += (g > 0 ? groupGap() : 0) + metrics.horizontalAdvance(groups.at(g));
        }
    }
    if (split.own) {
        width += syllableGap() + metrics.horizontalAdvance(OwnMark);
    }
    return width;
}

void SplitColumn::linesChanged()
{
    // Nothing is split before the column is on screen, so a start never waits for the splitter.
    if (!isVisible()) {
        m_widthDue = true;
        return;
    }
    m_widthDue = false;
    int widest = fontMetrics().horizontalAdvance(QStringLiteral("ka-mer"));
    for (QTextBlock block = m_memo->document()->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        auto width = m_widths.constFind(line);
        if (width == m_widths.cend()) {
            width = m_widths.insert(line, widthOf(m_splitOf(line)));
        }
        widest = std::max(widest, *width);
    }
    m_memo->setSideColumn(this, widest + 2 * Padding);
    update();
}

void SplitColumn::splitsChanged()
{
    m_widths.clear();
    linesChanged();
}

void SplitColumn::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    painter.fillRect(event->rect(), colours.color(QPalette::AlternateBase));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(0, 0, 0, height());

    // Two colours in turn, dark on a light background and light on a dark one.
    const bool dark = colours.color(QPalette::Base).lightness() < 128;
    const QColor groupColours[2] = {dark ? QColor(0x8a, 0xb4, 0xf8) : QColor(0x1a, 0x4f, 0xa3),
                                    dark ? QColor(0xff, 0xab, 0x70) : QColor(0xb0, 0x3a, 0x0c)};
    const QColor current = WordsEdit::cursorLineColour(colours);
    const int currentLine = m_memo->textCursor().blockNumber();
    const QFontMetrics metrics = fontMetrics();
    painter.setClipRect(QRect(1, 0, width() - 1, height()));
    for (const WordsEdit::LineInView &line : m_memo->linesInView()) {
        if (line.top > event->rect().bottom() || line.top + line.height < event->rect().top()) {
            continue;
        }
        if (line.number == currentLine) {
            painter.fillRect(QRect(1, line.top, width() - 1, line.height), current);
        }
        const Split split = m_splitOf(line.text);
        int x = Padding;
        int group = 0;
        for (qsizetype s = 0; s < split.syllables.size(); ++s) {
            if (s > 0) {
                x += syllableGap();
                painter.setPen(colours.color(QPalette::Text));
                painter.drawText(x, line.baseline, SyllableMark);
                x += metrics.horizontalAdvance(SyllableMark) + syllableGap();
            }
            const QStringList &groups = split.syllables.at(s);
            for (qsizetype g = 0; g < groups.size(); ++g, ++group) {
                if (g > 0) {
                    x += groupGap();
                }
                painter.setPen(groupColours[group % 2]);
                painter.drawText(x, line.baseline, groups.at(g));
                x += metrics.horizontalAdvance(groups.at(g));
            }
        }
        if (split.own && !split.syllables.isEmpty()) {
            painter.setPen(colours.color(QPalette::PlaceholderText));
            painter.drawText(x + syllableGap(), line.baseline, OwnMark);
        }
    }
}

void SplitColumn::mousePressEvent(QMouseEvent *event)
{
    const int line = m_memo->lineAt(qRound(event->position().y()));
    if (line >= 0 && event->button() == Qt::LeftButton) {
        emit lineClicked(line);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void SplitColumn::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        splitsChanged();
    }
}

void SplitColumn::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_widthDue) {
        linesChanged();
    }
}
