// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The column is a child of the memo, which therefore deletes it. Until linesChanged() has measured
// the splits, it asks the memo for no more than the padding on both sides.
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

// Flattens a split into the run of pieces that text(), placesOf() and paintEvent() all work from,
// so that they agree on where gaps and dashes fall. The groups "d", "e " and then "k", "a", "t" of
// a second syllable give d, e, a word gap, k, a, t: the blank after the e is trimmed off and
// remembered in wordEnded.
QList<SplitColumn::Piece> SplitColumn::pieces(const Split &split)
{
    // A blank between the words of a phrase ("de kat") ends a word, never a syllable: it shows as a
    // gap, not a dash.
    QList<Piece> pieces;
    bool wordEnded = false;
    for (const QStringList &groups : split.syllables) {
        bool syllableBegun = false;
        for (const QString &group : groups) {
            const QString letters = group.trimmed();
            if (letters.isEmpty()) {
                // A group of blanks only adds no piece itself. Before the first letters it is
                // dropped, so a split never begins with a gap.
                wordEnded = wordEnded || !pieces.isEmpty();
                continue;
            }
            wordEnded = wordEnded || (!pieces.isEmpty() && group.front().isSpace());
            // The gap is tested first, so a new syllable that also begins a new word gets no dash.
            // It is added only once a next group turns up, which keeps blanks at the end from
            // leaving a gap.
            if (wordEnded) {
                pieces.append({Piece::WordGap, QStringLiteral(" ")});
            } else if (!syllableBegun && !pieces.isEmpty()) {
                pieces.append({Piece::SyllableMark, SyllableMark});
            }
            pieces.append({Piece::Group, letters});
            syllableBegun = true;
            wordEnded = group.back().isSpace();
        }
    }
    // A split without any letters stays empty, even when it is the teacher's own.
    if (split.own && !pieces.isEmpty()) {
        pieces.append({Piece::OwnMark, OwnMark});
    }
    return pieces;
}

QString SplitColumn::text(const Split &split)
{
    QString text;
    // Starting as a word gap keeps a bar from being put before the first group.
    Piece::Kind before = Piece::WordGap;
    for (const Piece &piece : pieces(split)) {
        if (piece.kind == Piece::Group && before == Piece::Group) {
            text += QLatin1Char('|');
        } else if (piece.kind == Piece::OwnMark) {
            text += QLatin1Char(' ');
        }
        text += piece.text;
        before = piece.kind;
    }
    return text;
}

QString SplitColumn::textOfLine(int line) const
{
    const QTextBlock block = m_memo->document()->findBlockByNumber(line);
    return block.isValid() ? text(m_splitOf(block.text())) : QString();
}

// Walks the pieces with x as the running right edge. With a blank 4 pixels wide, groupGap is 2 and
// markGap is 3, so a dash begins 3 pixels after the group before it and the next group 3 pixels
// after the dash. The lower bounds keep the gaps visible in a small font.
QList<int> SplitColumn::placesOf(const QList<Piece> &pieces, int *width) const
{
    const QFontMetrics metrics = fontMetrics();
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    const int groupGap = std::max(2, space / 2);
    const int markGap = std::max(3, space * 2 / 3);
    QList<int> places;
    int x = 0;
    Piece::Kind before = Piece::WordGap;
    for (const Piece &piece : pieces) {
        switch (piece.kind) {
        case Piece::Group:
            x += before == Piece::Group ? groupGap : 0;
            places.append(x);
            x += metrics.horizontalAdvance(piece.text);
            break;
        case Piece::SyllableMark:
            places.append(x + markGap);
            x += 2 * markGap + metrics.horizontalAdvance(piece.text);
            break;
        case Piece::WordGap:
            places.append(x);
            // This piece is never drawn; only the room it takes counts.
            x += 2 * space;
            break;
        case Piece::OwnMark:
            places.append(x + markGap);
            x += markGap + metrics.horizontalAdvance(piece.text);
            break;
        }
        before = piece.kind;
    }
    if (width) {
        *width = x;
    }
    return places;
}

int SplitColumn::widthOf(const Split &split) const
{
    int width = 0;
    placesOf(pieces(split), &width);
    return width;
}

void SplitColumn::linesChanged()
{
    // Nothing is split before the column is on screen, so a start never waits for the splitter.
    if (!isVisible()) {
        // showEvent() picks this up and measures then.
        m_widthDue = true;
        return;
    }
    m_widthDue = false;
    // The least width, so that a list that is empty or has only short words still gets a readable
    // column.
    int widest = fontMetrics().horizontalAdvance(QStringLiteral("ka-mer"));
    for (QTextBlock block = m_memo->document()->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        // Widths are kept by the text of the line, so an edit splits only texts not met before,
        // and equal lines share one entry.
        auto width = m_widths.constFind(line);
        if (width == m_widths.cend()) {
            width = m_widths.insert(line, widthOf(m_splitOf(line)));
        }
        widest = std::max(widest, *width);
    }
    m_memo->setSideColumn(this, widest + 2 * Padding);
    update();
}

// The kept widths depend on the split and the font as well as on the text, so they must be dropped
// before measuring again. While the column is hidden, the measuring waits until it is shown.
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
    // Leaves out the first pixel column, so the highlight and long splits don't cover the border
    // line.
    painter.setClipRect(QRect(1, 0, width() - 1, height()));
    for (const WordsEdit::LineInView &line : m_memo->linesInView()) {
        // Lines outside the area to be drawn are passed over before their split is asked for.
        if (line.top > event->rect().bottom() || line.top + line.height < event->rect().top()) {
            continue;
        }
        if (line.number == currentLine) {
            painter.fillRect(QRect(1, line.top, width() - 1, line.height), current);
        }
        const QList<Piece> shown = pieces(m_splitOf(line.text));
        const QList<int> places = placesOf(shown, nullptr);
        // Counts on through the whole line, across dashes and word gaps, so neighbouring groups
        // differ in colour there too: in "k|a-m|e|r" the k, m and r share the first colour.
        int group = 0;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const Piece &piece = shown.at(i);
            switch (piece.kind) {
            case Piece::Group:
                painter.setPen(groupColours[group++ % 2]);
                break;
            case Piece::SyllableMark:
                painter.setPen(colours.color(QPalette::Text));
                break;
            case Piece::WordGap:
                // Goes on to the next piece, past the drawText() below.
                continue;
            case Piece::OwnMark:
                painter.setPen(colours.color(QPalette::PlaceholderText));
                break;
            }
            painter.drawText(Padding + places.at(i), line.baseline, piece.text);
        }
    }
}

void SplitColumn::mousePressEvent(QMouseEvent *event)
{
    const int line = m_memo->lineAt(qRound(event->position().y()));
    // Other buttons, and clicks beside no line, go to the base class.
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
        // The widths were measured in the old font.
        splitsChanged();
    }
}

void SplitColumn::showEvent(QShowEvent *event)
{
    // The widget already counts as visible here, so linesChanged() measures instead of putting it
    // off again.
    QWidget::showEvent(event);
    if (m_widthDue) {
        linesChanged();
    }
}
