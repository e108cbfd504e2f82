/*
 * Paints a bordered colour swatch and emits mouseUp when a press on it is released inside it.
 */
#include "tshape.h"

#include <QMouseEvent>
#include <QPainter>

TShape::TShape(QWidget *parent) : QWidget(parent) {}

void TShape::setColour(quint32 colour)
{
    m_colour = colour;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    // Red sits in the lowest byte, then green, then blue: 0x0000FF paints pure red.
    painter.setBrush(QColor(int(m_colour & 0xFF), int((m_colour >> 8) & 0xFF), int((m_colour >> 16) & 0xFF)));
    // The outline extends one pixel right and down, hence the smaller rectangle.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TShape::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void TShape::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A press that is dragged off the swatch before the release chooses nothing.
    if (rect().contains(event->position().toPoint())) {
        emit mouseUp();
    }
}
