// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/texts.h"

#include <QColor>
#include <QDialog>
#include <QPixmap>

#include <array>

class ColourSwatch;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The colour picker: three sliders for red, green and blue, and sixteen standard colours. Its
// whole state is the three slider positions; each asking starts on the colour being changed. OK
// closes it with result 1; Cancel, Esc and the close box with 2. Enter presses the button that has
// the focus, and OK from anywhere else.
//
// Its controls: the labels Label1 to Label4, the number boxes Edit1 to Edit3 (they only show the
// values; what is typed there is never read), the sliders tbRed, tbGreen and tbBlue, the colour
// square im, the swatches Shape1 to Shape16, and the buttons BitBtn1 (OK) and BitBtn2 (Cancel).
class ColourPicker : public QDialog
{
    Q_OBJECT
public:
    explicit ColourPicker(QWidget *parent);

    // The sixteen standard colours, in the order of the swatches: first row black, maroon, green,
    // olive, navy, purple, teal, grey; second row silver, red, lime, yellow, blue, fuchsia, aqua,
    // white.
    static const std::array<QColor, 16> StandardColours;

    // Asks the user for a colour, starting from `colour`: the colour chosen with OK, or an invalid
    // colour when the user does not confirm, so that what was there stays as it was.
    QColor ask(const QColor &colour);

    // The colour of the three positions.
    QColor colour() const;
    // Sets the sliders to the red, green and blue of colour (its alpha plays no part) and shows the
    // result, also when no slider moved.
    void setColour(const QColor &colour);

    void retranslate(const Texts &texts);

    // Closes with result 2, as Cancel does; Esc and the close box come here.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showColour();

    QLabel *m_redLabel;
    QLineEdit *m_redValue;
    QSlider *m_red;
    QLabel *m_greenLabel;
    QLineEdit *m_greenValue;
    QSlider *m_green;
    QLabel *m_blueLabel;
    QLineEdit *m_blueValue;
    QSlider *m_blue;
    QLabel *m_square;
    QLabel *m_standardLabel;
    std::array<ColourSwatch *, 16> m_swatches{};
    QPushButton *m_cancel;
    QPushButton *m_ok;
    QPixmap m_picture; // the colour square's picture, made at the first showing of a colour
};
