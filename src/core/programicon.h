// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

class QIcon;
class QPainter;
class QRectF;

// The program's icon: a green card with a sun and a white word card, drawn by the program itself at
// any size. The build writes it as the icon files that are installed in the hicolor theme, and
// into the program in the sizes its windows show.
namespace ProgramIcon {

// The icon's name in the icon theme, the same as the desktop entry's and the metadata's id.
QString name();

// Draws the icon into rect.
void paint(QPainter &painter, const QRectF &rect);

// The icon as a square image of size x size pixels.
QImage image(int size);

// The windows' icon: the pixels built into the program at the sizes it holds, else drawn.
QIcon icon();

} // namespace ProgramIcon
