/*
 * Stores one image and paints it when Qt asks: setPicture requests a repaint, and paintEvent draws
 * into the rectangle that pictureRect derives from the control's current size.
 */
#include "picturebox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

QRect PictureBox::pictureRect() const
{
    if (m_picture.isNull()) {
        return QRect();
    }
    QSize shown = m_picture.deviceIndependentSize().toSize();
    // A 400 x 200 picture in a 200 x 200 control becomes 200 x 100 and is placed at (0, 50).
    if (shown.width() > width() || shown.height() > height()) {
        shown = shown.scaled(size(), Qt::KeepAspectRatio);
    }
    return QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    if (m_picture.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), m_picture);
}
