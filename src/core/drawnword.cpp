// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawnword.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

// Lays out a word as runs of coloured text when it is constructed, and afterwards only paints or
// measures that layout. The constructor gives each run its place from the left and notes the left
// and right edge of every letter, from which span() answers; size() rounds the whole up to full
// pixels. All places are relative to the word's top-left corner and hold for the font and device
// measured with, so draw() must be given the same font.
QFontMetricsF metricsOf(const QFont &font, const QPaintDevice *device)
{
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

// The middle dot between syllables.
constexpr QChar MiddleDot(0x00B7);

} // namespace

DrawnWord::DrawnWord(const QString &word, const WordSplit &split, const QFont &font, const QColor &colour,
                     const ReadingLook &reading, Form form, const QPaintDevice *device)
    : m_word(word)
{
    const QFontMetricsF metrics = metricsOf(font, device);
    m_height = metrics.height();
    m_ascent = metrics.ascent();
    m_letterLeft = QList<qreal>(word.size(), 0);
    m_letterRight = QList<qreal>(word.size(), 0);
    // The sound groups joined must give exactly the word, because the letters are counted through
    // them below; with any other split the letter indices would not fit, and the word is drawn
    // plain.
    const bool marked = !split.syllables.isEmpty() && split.soundGroups().join(QString()) == word &&
                        (form == Form::Parts || !reading.isOff());
    m_plain = !marked;

    // Letters of one colour with no gap between them stay one run, so their kerning stays.
    qreal x = 0;
    // Appends letters at x, or lengthens the last run when they join it in the same colour. A
    // dot's run has -1 as its first letter and is never lengthened.
    const auto addLetters = [&](const QString &letters, const QColor &runColour, qsizetype from,
                                bool joined) {
        if (joined && !m_runs.isEmpty() && m_runs.last().from >= 0 && m_runs.last().colour == runColour) {
            Run &run = m_runs.last();
            run.text += letters;
        } else {
            m_runs.append(Run{letters, runColour, x, from});
        }
        const Run &run = m_runs.last();
        for (qsizetype i = from; i < from + letters.size(); ++i) {
            const qsizetype inRun = i - run.from;
            // Measuring the run's text up to the letter, instead of adding up single widths,
            // counts the kerning. In a run from letter 3, letter 5 lies between the widths of the
            // first two and the first three characters.
            m_letterLeft[i] = run.x + metrics.horizontalAdvance(run.text.left(inRun));
            m_letterRight[i] = run.x + metrics.horizontalAdvance(run.text.left(inRun + 1));
        }
        // Taken from the run's start, since lengthening a run can change its width by more than
        // the new letters alone.
        x = run.x + metrics.horizontalAdvance(run.text);
    };
    if (m_plain) {
        addLetters(word, colour, 0, false);
        m_width = x;
        return;
    }

    const bool parts = form == Form::Parts;
    // The gaps are shares of the height, so they grow with the letters.
    const qreal groupGap = parts ? PartsGroupGap * m_height : 0;
    const qreal syllableGap = parts                                              ? PartsSyllableGap * m_height
                              : reading.syllables == ReadingLook::Syllables::Gap ? WholeSyllableGap * m_height
                                                                                 : 0;
    qsizetype from = 0;
    // Counts on across syllables, so alternating colours do not start again: after a syllable of
    // three groups, the next one begins with a coloured group.
    int groupCount = 0;
    for (qsizetype s = 0; s < split.syllables.size(); ++s) {
        const QStringList &groups = split.syllables.at(s);
        if (s > 0) {
            if (reading.syllables == ReadingLook::Syllables::Dot) {
                // The dot stands in the middle of the gap, clear of the letters on either side.
                x += syllableGap / 2 + DotMargin * m_height;
                // The -1 marks a run that holds no letter of the word, so the dot takes up no
                // letter index.
                m_runs.append(Run{QString(MiddleDot), reading.syllableColour, x, -1});
                x += metrics.horizontalAdvance(MiddleDot) + syllableGap / 2 + DotMargin * m_height;
            } else {
                x += syllableGap;
            }
        }
        // A syllable's colour for its letters, a sound group's colour over it.
        const QColor syllableColour = reading.syllables == ReadingLook::Syllables::Alternating && s % 2 == 1
                                          ? reading.syllableColour
                                          : colour;
        for (qsizetype g = 0; g < groups.size(); ++g, ++groupCount) {
            const QString &group = groups.at(g);
            QColor groupColour = syllableColour;
            if ((reading.groups == ReadingLook::Groups::LongInColour && group.size() > 1) ||
                (reading.groups == ReadingLook::Groups::Alternating && groupCount % 2 == 1)) {
                groupColour = reading.groupColour;
            }
            // Joined to the letters before it where nothing stands between them.
            const bool joined =
                g > 0 ? !parts
                      : s > 0 && syllableGap == 0 && reading.syllables != ReadingLook::Syllables::Dot;
            if (g > 0 && parts) {
                x += groupGap;
            }
            addLetters(group, groupColour, from, joined);
            from += group.size();
        }
    }
    m_width = x;
}

QSize DrawnWord::size() const
{
    return QSize(int(std::ceil(m_width)), int(std::ceil(m_height)));
}

std::pair<qreal, qreal> DrawnWord::span(qsizetype from, qsizetype length) const
{
    // An empty or outlying stretch gives an empty span, and the last index below stays within the
    // word.
    if (length <= 0 || from < 0 || from + length > m_word.size()) {
        return {0, 0};
    }
    // From 2 with length 3 runs from the left of letter 2 to the right of letter 4, gaps and dots
    // between them included.
    return {m_letterLeft.at(from), m_letterRight.at(from + length - 1)};
}

void DrawnWord::draw(QPainter &painter, qreal left, qreal top, const QFont &font) const
{
    painter.setFont(font);
    for (const Run &run : m_runs) {
        painter.setPen(run.colour);
        // drawText takes the baseline, which lies the ascent below the top.
        painter.drawText(QPointF(left + run.x, top + m_ascent), run.text);
    }
}
