// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordsedit.h"

#include "core/wordtextfile.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>

// Adds a marked cursor line, an offer to split pasted words and room for a side column to a plain
// text editor. Pastes and drops both arrive in insertFromMimeData(), and dropEvent() raises
// m_dropping around the base handler to tell them apart. linesInView() gives the text blocks in
// viewport coordinates, which lineAt() searches. The column lies in the viewport's right margin
// and is placed again at each resize.
WordsEdit::WordsEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    // The line of the cursor stands out across the memo, and in a column beside it.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &WordsEdit::highlightCursorLine);
    highlightCursorLine();
}

QColor WordsEdit::cursorLineColour(const QPalette &palette)
{
    QColor colour = palette.color(QPalette::Highlight);
    // 50 of 255 is about a fifth of full strength, so the line is only tinted.
    colour.setAlpha(50);
    return colour;
}

void WordsEdit::highlightCursorLine()
{
    QTextEdit::ExtraSelection line;
    line.format.setBackground(cursorLineColour(palette()));
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = textCursor();
    // Without a selection the full-width format marks the cursor's line instead of the selected
    // text.
    line.cursor.clearSelection();
    // This replaces the whole list, so extra selections set elsewhere are lost at the next cursor
    // move.
    setExtraSelections({line});
}

void WordsEdit::insertFromMimeData(const QMimeData *source)
{
    // No question in the middle of a drag and drop: the program it came from waits for the drop.
    if (m_splitOffer && !m_dropping && source->hasText()) {
        const QString text = source->text();
        if (WordTextFile::isOneLineOfWords(text)) {
            const QStringList words = WordTextFile::split(text);
            if (m_splitOffer(words)) {
                insertLines(words);
                return;
            }
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void WordsEdit::dropEvent(QDropEvent *event)
{
    m_dropping = true;
    QPlainTextEdit::dropEvent(event);
    m_dropping = false;
}

void WordsEdit::insertLines(const QStringList &words)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    // The selection goes first, because the tests below look at where the cursor stands
    // afterwards. Inserting "kam" and "pot" in the middle of "dak", after "da", gives the lines
    // "da", "kam", "pot" and "k".
    cursor.removeSelectedText();
    QString text = words.join(QLatin1Char('\n'));
    if (!cursor.atBlockStart()) {
        text.prepend(QLatin1Char('\n'));
    }
    if (!cursor.atBlockEnd()) {
        text.append(QLatin1Char('\n'));
    }
    cursor.insertText(text);
    cursor.endEditBlock();
    // textCursor() returned a copy, so the editor's own cursor has to be set.
    setTextCursor(cursor);
    ensureCursorVisible();
}

QList<WordsEdit::LineInView> WordsEdit::linesInView() const
{
    QList<LineInView> lines;
    const int bottom = viewport()->height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        // The first block may start above the viewport, which makes its top negative. A wrapped
        // block counts as one line with the height of all its rows, and its baseline is that of
        // the first row.
        const QRectF place = blockBoundingGeometry(block).translated(contentOffset());
        if (place.top() > bottom) {
            break;
        }
        LineInView line;
        line.number = block.blockNumber();
        line.text = block.text();
        line.top = qRound(place.top());
        line.height = qRound(place.height());
        const QTextLayout *layout = block.layout();
        const qreal ascent =
            layout && layout->lineCount() > 0 ? layout->lineAt(0).y() + layout->lineAt(0).ascent() : 0;
        line.baseline = qRound(place.top() + ascent);
        lines.append(line);
    }
    return lines;
}

int WordsEdit::lineAt(int y) const
{
    for (const LineInView &line : linesInView()) {
        // The lower edge is excluded: a line with top 20 and height 20 covers 20 to 39, so
        // touching lines do not both match.
        if (y >= line.top && y < line.top + line.height) {
            return line.number;
        }
    }
    return -1;
}

void WordsEdit::setSideColumn(QWidget *column, int width)
{
    // The column is not reparented; it must be a child of this editor for the geometry to fit. A
    // null column gives the margin back to the text.
    m_sideColumn = column;
    m_sideWidth = column ? width : 0;
    placeSideColumn();
}

void WordsEdit::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    placeSideColumn();
}

void WordsEdit::placeSideColumn()
{
    // The words keep at least half of the memo.
    const int width = std::min(m_sideWidth, contentsRect().width() / 2);
    // A new margin resizes the viewport, which can lead back here through resizeEvent(); the test
    // stops the repetition.
    if (viewportMargins().right() != width) {
        setViewportMargins(0, 0, width, 0);
    }
    if (m_sideColumn) {
        // Read after the margin is set, so that it is the narrowed area.
        const QRect text = viewport()->geometry();
        m_sideColumn->setGeometry(text.right() + 1, text.top(), width, text.height());
    }
}
