#pragma once

#include <QSize>

// What the training engine measures the word area by. The word window implements it for the
// program; tests implement it with a small fake. Everything the engine has drawn it says through
// its signals; it asks the view nothing else.
class TrainingView
{
public:
    virtual ~TrainingView() = default;

    // The word label's size for the text it holds now: its size follows its text at once, so after
    // the engine's wordBegan() it already reports the new word's size, in the font of the last draw.
    virtual QSize wordSize() const = 0;
    // The word window: its outer size (frame and title bar included) and its client area.
    virtual QSize outerSize() const = 0;
    virtual QSize clientSize() const = 0;
    virtual bool isWordWindowShown() const = 0;
};
