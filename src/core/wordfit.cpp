// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordfit.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace WordFit {

namespace {

QFontMetrics metrics(const QFont &font, const QPaintDevice *device)
{
    return device ? QFontMetrics(font, device) : QFontMetrics(font);
}

} // namespace

int pointSize(const QFont &font, const QStringList &words, const QString &sample, QSize area,
              const QPaintDevice *device, const WidthOf &widthOf)
{
    const QStringList measured = words.isEmpty() ? QStringList{sample} : words;
    const int maxWidth = area.width() * WidthPercent / 100;
    const int maxHeight = area.height() * HeightPercent / 100;
    if (maxWidth <= 0 || maxHeight <= 0) {
        return MinPoints;
    }

    // Widths grow with the size nearly in proportion, so the words that are widest at one size are
    // the ones to try at every other; a few near the widest are kept, for the hinting that makes
    // widths differ a pixel from size to size.
    QFont sized = font;
    sized.setPointSize(100);
    const QFontMetrics reference = metrics(sized, device);
    QList<std::pair<int, QString>> byWidth;
    byWidth.reserve(measured.size());
    for (const QString &word : measured) {
        byWidth.append(
            {widthOf ? int(std::ceil(widthOf(sized, word))) : reference.horizontalAdvance(word), word});
    }
    const int widest = std::max_element(byWidth.cbegin(), byWidth.cend())->first;
    QStringList candidates;
    for (const auto &[width, word] : std::as_const(byWidth)) {
        if (width >= widest * 9 / 10 && !candidates.contains(word)) {
            candidates.append(word);
        }
    }

    const auto fits = [&](int points) {
        sized.setPointSize(points);
        const QFontMetrics fm = metrics(sized, device);
        if (fm.height() > maxHeight) {
            return false;
        }
        return std::all_of(candidates.cbegin(), candidates.cend(), [&](const QString &word) {
            return (widthOf ? int(std::ceil(widthOf(sized, word)))
                            : fm.size(Qt::TextSingleLine, word).width()) <= maxWidth;
        });
    };
    if (!fits(MinPoints)) {
        return MinPoints;
    }
    if (fits(MaxPoints)) {
        return MaxPoints;
    }
    // fits(low) holds and fits(high) does not.
    int low = MinPoints;
    int high = MaxPoints;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

} // namespace WordFit
