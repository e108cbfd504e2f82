#pragma once

#include <QColor>
#include <QFont>

// How a flashed word looks: its font, its colour and the colour of the area behind it.
struct WordLook
{
    QFont font;
    QColor colour;
    QColor background;
};
