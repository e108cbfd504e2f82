// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QSize>

// Where the word of a training stands in the word area: the place of its label's top-left corner
// for a motion, at a step of the training's phase counter (TrainingEngine::WordStep at a word
// phase's first tick, down to StepPerTick at its last), from the sizes the word window has at that
// tick. The glides run over the window's outer size, so that a word enters and leaves behind the
// frame; the centring uses the client area. The word window works out a place at every drawn tick
// and keeps it.
class WordMotion
{
public:
    // The motions as the settings file numbers them; any other number stands fixed in the middle.
    enum Motion
    {
        Fixed = 0,
        BottomToTop = 1,
        TopToBottom = 2,
        RightToLeft = 3,
        LeftToRight = 4
    };

    struct Sizes
    {
        QSize outer;  // the word window with its frame and title bar
        QSize client; // the window's client area
        QSize word;   // the word label, for the text it holds now
    };

    static QPoint placeAt(int motion, int step, const Sizes &sizes);

    // Works out the place at `step` and keeps it.
    QPoint moveTo(int motion, int step, const Sizes &sizes);
    // The place worked out last; (0, 0) before the first.
    QPoint place() const { return m_place; }

private:
    QPoint m_place;
};
