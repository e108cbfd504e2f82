// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colourswatch.h"

#include <QMouseEvent>
#include <QPainter>

ColourSwatch::ColourSwatch(QWidget *parent) : QWidget(parent) {}

void ColourSwatch::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_colour);
    // A one-pixel outline reaches one pixel past its rectangle, so 20 by 20 is drawn as 19 by 19
    // to keep the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColourSwatch::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A press that is dragged off the swatch before the release chooses nothing.
    if (rect().contains(event->position().toPoint())) {
        emit mouseUp();
    }
}
