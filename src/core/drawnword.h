// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/wordlook.h"
#include "core/wordsplit.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>

#include <utility>

class QPaintDevice;
class QPainter;

// A word as it is flashed, laid out once: the runs of its letters with their colours and places,
// the gaps between its syllables or sound groups, and the middle dots. The word window's label
// and the practice page's preview both draw a word through it, so the preview shows what the
// word window shows, and the fitting of a word measures what is drawn.
//
// The whole word carries the marks of its ReadingLook; in its parts (Form::Parts, the word as a
// child hacks it) every sound group stands apart and the syllables further apart, in the same
// colours. A word without a split, or with no marks in the whole form, is one run in the word
// colour, drawn as any text.
class DrawnWord
{
public:
    enum class Form
    {
        Whole,
        Parts,
    };

    struct Run
    {
        QString text;
        QColor colour;
        qreal x = 0;         // from the word's left edge
        qsizetype from = -1; // where its letters start in the word; -1 for a middle dot
        bool operator==(const Run &other) const
        {
            return text == other.text && colour == other.colour && x == other.x && from == other.from;
        }
    };

    DrawnWord() = default;
    // `word` in `font` and `colour`, marked as `reading` says, measured as on `device` (the screen
    // without one). A split whose letters are not the word's is passed by: the word is plain.
    DrawnWord(const QString &word, const WordSplit &split, const QFont &font, const QColor &colour,
              const ReadingLook &reading, Form form, const QPaintDevice *device = nullptr);

    // One run in the word colour without gaps: drawn as any text of one colour.
    bool isPlain() const { return m_plain; }
    const QString &word() const { return m_word; }
    const QList<Run> &runs() const { return m_runs; }
    qreal width() const { return m_width; }
    // The size of the picture it needs: its width and the height of a line of the font.
    QSize size() const;
    // Where the letters word().mid(from, length) are drawn, from the word's left edge and to it.
    std::pair<qreal, qreal> span(qsizetype from, qsizetype length) const;

    // Draws the runs with the word's left edge at `left` and the line's top at `top`, in `font`
    // (the font it was laid out in, or one made from its description on another thread).
    void draw(QPainter &painter, qreal left, qreal top, const QFont &font) const;

    bool operator==(const DrawnWord &other) const
    {
        return m_word == other.m_word && m_runs == other.m_runs && m_width == other.m_width &&
               m_height == other.m_height && m_plain == other.m_plain;
    }
    bool operator!=(const DrawnWord &other) const { return !(*this == other); }

    // The gaps, as parts of the height of a line: between the syllables of a whole word (Gap), on
    // either side of a middle dot, and in the parts between sound groups and between syllables.
    static constexpr qreal WholeSyllableGap = 0.22;
    static constexpr qreal DotMargin = 0.06;
    static constexpr qreal PartsGroupGap = 0.25;
    static constexpr qreal PartsSyllableGap = 0.6;

private:
    QString m_word;
    QList<Run> m_runs;
    // Where each letter of the word starts and ends, from the word's left edge: for span().
    QList<qreal> m_letterLeft;
    QList<qreal> m_letterRight;
    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_ascent = 0;
    bool m_plain = true;
};
