// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordmotion.h"

#include "core/trainingengine.h"

// Turns a step that counts down into a top-left corner, by integer arithmetic that multiplies
// before dividing to keep the fraction. moveTo() stores the result for place().
QPoint WordMotion::placeAt(int motion, int step, const Sizes &sizes)
{
    constexpr int WordStep = TrainingEngine::WordStep;
    const QSize &outer = sizes.outer;
    const QSize &word = sizes.word;
    const int centredX = sizes.client.width() / 2 - word.width() / 2;
    const int centredY = sizes.client.height() / 2 - word.height() / 2;
    switch (motion) {
    case BottomToTop:
        return {centredX, (outer.height() + word.height()) * step / WordStep - word.height()};
    case TopToBottom:
        return {centredX, (outer.height() + word.height()) * (WordStep - step) / WordStep - word.height()};
    case RightToLeft:
        // The word's width counts twice: with a window of 600 and a word of 100, x runs from 700
        // at WordStep, through 300 halfway, towards -100, where the word is wholly out of sight.
        return {(outer.width() + 2 * word.width()) * step / WordStep - word.width(), centredY};
    case LeftToRight:
        return {(outer.width() + 2 * word.width()) * (WordStep - step) / WordStep - word.width(), centredY};
    default: // fixed in the middle, also when no motion is chosen
        return {centredX, centredY};
    }
}

QPoint WordMotion::moveTo(int motion, int step, const Sizes &sizes)
{
    m_place = placeAt(motion, step, sizes);
    return m_place;
}
