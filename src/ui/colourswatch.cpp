#include "colourswatch.h"

#include <QMouseEvent>
#include <QPainter>

ColourSwatch::ColourSwatch(QWidget *parent) : QWidget(parent) {}

void ColourSwatch::setColour(quint32 colour)
{
    m_colour = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(int(m_colour & 0xFF), int((m_colour >> 8) & 0xFF), int((m_colour >> 16) & 0xFF)));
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
