// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

#include <functional>

class QPaintDevice;

// The letter size at which the words of a list fill the word area: the longest word at most 80 % of
// its width, and the line at most 40 % of its height, so that a word read from the back of a
// classroom is as large as the screen allows and still never touches its edges.
namespace WordFit {

constexpr int WidthPercent = 80;
constexpr int HeightPercent = 40;
constexpr int MinPoints = 4;
constexpr int MaxPoints = 1000;

// The largest point size from MinPoints to MaxPoints at which every word of `words`, in `font`,
// fits `area` so; MinPoints when not even that fits. The words are measured as on `device` (the
// window that shows them: its resolution sets how large a point is), or on the screen without one.
// A list without words is measured by `sample`.
using WidthOf = std::function<qreal(const QFont &, const QString &)>;

// `widthOf`, when given, is how wide a word is drawn in a font (a word in its sound groups and
// syllables, say); without it a word is as wide as its text.
int pointSize(const QFont &font, const QStringList &words, const QString &sample, QSize area,
              const QPaintDevice *device, const WidthOf &widthOf = {});

} // namespace WordFit
