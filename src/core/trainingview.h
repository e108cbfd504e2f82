#pragma once

#include <QSize>
#include <QString>

// What the training engine needs of the windows. The word window implements it for the program;
// tests implement it with a small fake. The engine calls nothing else, so every tick can be driven
// and checked without a screen.
class TrainingView
{
public:
    virtual ~TrainingView() = default;

    // The word label. Its size follows its text and font at once: wordSize() after setWordText()
    // already reports the new size.
    virtual QString wordText() const = 0;
    virtual void setWordText(const QString &text) = 0;
    virtual void hideWord() = 0;
    virtual void repaintWordNow() = 0; // paints at once, not at the next idle paint
    virtual QSize wordSize() const = 0;

    // The word window: its outer size (frame and title bar included) and its client area.
    virtual QSize outerSize() const = 0;
    virtual QSize clientSize() const = 0;
    virtual bool isWordWindowShown() const = 0;
    // Shows the word window in front of every other window, with the keyboard.
    virtual void showWordWindow() = 0;

    // Draws the shown word with the current display options with its label's top-left corner at
    // (x, y) of the word area, and shows the step counter.
    virtual void toonWoord(int x, int y, int step) = 0;
    // Shows a reward picture; reports nothing, whatever goes wrong.
    virtual void toonPlaatje() = 0;
    // The selected motion: 0 fixed, 1 bottom to top, 2 top to bottom, 3 right to left, 4 left to
    // right; -1 when nothing is selected.
    virtual int motion() const = 0;
    // Stops a running training as a click on Start/Stop would; does nothing when none runs.
    virtual void stopTraining() = 0;
};
