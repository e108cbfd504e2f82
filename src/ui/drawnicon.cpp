// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawnicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

using Drawing = std::function<void(QPainter &, const QRectF &)>;

class DrawnEngine : public QIconEngine
{
public:
    explicit DrawnEngine(Drawing drawing, const QColor &colour = QColor(0x00, 0x00, 0x80))
        : m_drawing(std::move(drawing)), m_colour(colour)
    {
    }

    // Drawings may change the pen and brush freely, since save() and restore() shield the caller's
    // painter. The pen is a twelfth of the width but at least 1: a width of 24 gives 2, a width of
    // 8 gives 1 and not 0.67.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(state);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QColor colour = m_colour;
        if (mode == QIcon::Disabled) {
            colour = Qt::gray;
        }
        painter->setPen(
            QPen(colour, std::max(1.0, rect.width() / 12.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(colour);
        m_drawing(*painter, QRectF(rect));
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // A size of 16 by 16 at scale 2 gives a pixmap of 32 by 32, painted in those device pixels.
    // The ratio is set only afterwards: set earlier, it would make the painter enlarge the full
    // rectangle once more and push the drawing over the edge.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is altered and returned.
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), pixmap.size()), mode, state);
        }
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QIconEngine *clone() const override { return new DrawnEngine(m_drawing, m_colour); }

private:
    Drawing m_drawing;
    QColor m_colour;
};

// In a 20 by 20 rectangle the box runs from (5, 4) to (15, 16), and the tip lies halfway down the
// side pointed to. The flag is captured by value because the drawing outlives this call.
QIcon triangle(bool right)
{
    return QIcon(new DrawnEngine([right](QPainter &painter, const QRectF &r) {
        const QRectF box =
            r.adjusted(r.width() * 0.25, r.height() * 0.2, -r.width() * 0.25, -r.height() * 0.2);
        QPainterPath path;
        if (right) {
            path.moveTo(box.topLeft());
            path.lineTo(box.right(), box.center().y());
            path.lineTo(box.bottomLeft());
        } else {
            path.moveTo(box.topRight());
            path.lineTo(box.left(), box.center().y());
            path.lineTo(box.bottomRight());
        }
        path.closeSubpath();
        painter.drawPath(path);
    }));
}

} // namespace

namespace DrawnIcon {

QIcon fullScreen()
{
    return QIcon(new DrawnEngine([](QPainter &painter, const QRectF &r) {
        painter.setBrush(Qt::NoBrush);
        const QRectF box =
            r.adjusted(r.width() * 0.15, r.height() * 0.15, -r.width() * 0.15, -r.height() * 0.15);
        const qreal arm = box.width() * 0.35;
        const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
        for (const QPointF &corner : corners) {
            // The signs turn both arms towards the centre. At 100 by 100 the box spans 15 to 85
            // and an arm is 24.5, so the top left corner runs from (39.5, 15) through (15, 15) to
            // (15, 39.5).
            const qreal dx = corner.x() < box.center().x() ? arm : -arm;
            const qreal dy = corner.y() < box.center().y() ? arm : -arm;
            painter.drawPolyline(QPolygonF({corner + QPointF(dx, 0), corner, corner + QPointF(0, dy)}));
        }
    }));
}

QIcon previous()
{
    return triangle(false);
}

QIcon next()
{
    return triangle(true);
}

QIcon tick()
{
    return QIcon(new DrawnEngine(
        [](QPainter &painter, const QRectF &r) {
            // Only the width changes, to an eighth. The colour comes from the pen paint() has set,
            // so a disabled tick stays grey instead of green.
            painter.setPen(
                QPen(painter.pen().color(), r.width() / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(
                QPolygonF({QPointF(r.left() + r.width() * 0.22, r.top() + r.height() * 0.52),
                           QPointF(r.left() + r.width() * 0.42, r.top() + r.height() * 0.72),
                           QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.28)}));
        },
        QColor(0x00, 0x80, 0x00)));
}

QIcon cross()
{
    return QIcon(new DrawnEngine(
        [](QPainter &painter, const QRectF &r) {
            painter.setPen(QPen(painter.pen().color(), r.width() / 8.0, Qt::SolidLine, Qt::RoundCap));
            // At 100 by 100 the diagonals run between 27 and 73 and cross in the centre.
            const QRectF box =
                r.adjusted(r.width() * 0.27, r.height() * 0.27, -r.width() * 0.27, -r.height() * 0.27);
            painter.drawLine(box.topLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomLeft());
        },
        QColor(0xC0, 0x00, 0x00)));
}

QIcon magnifier()
{
    return QIcon(new DrawnEngine([](QPainter &painter, const QRectF &r) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(painter.pen().color(), r.width() / 10.0, Qt::SolidLine, Qt::RoundCap));
        const QRectF glass(r.left() + r.width() * 0.18, r.top() + r.height() * 0.18, r.width() * 0.45,
                           r.height() * 0.45);
        painter.drawEllipse(glass);
        painter.setPen(QPen(painter.pen().color(), r.width() / 7.0, Qt::SolidLine, Qt::RoundCap));
        const qreal edge = 0.7071 * glass.width() / 2;
        painter.drawLine(glass.center() + QPointF(edge, edge),
                         QPointF(r.left() + r.width() * 0.82, r.top() + r.height() * 0.82));
    }));
}

QIcon speaker()
{
    return QIcon(new DrawnEngine([](QPainter &painter, const QRectF &r) {
        const auto at = [&r](qreal x, qreal y) {
            return QPointF(r.left() + r.width() * x, r.top() + r.height() * y);
        };
        painter.setPen(
            QPen(painter.pen().color(), r.width() / 16.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolygon(QPolygonF(
            {at(0.12, 0.38), at(0.3, 0.38), at(0.52, 0.18), at(0.52, 0.82), at(0.3, 0.62), at(0.12, 0.62)}));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(painter.pen().color(), r.width() / 12.0, Qt::SolidLine, Qt::RoundCap));
        for (const qreal radius : {0.14, 0.28}) {
            const QRectF wave(at(0.5 - radius, 0.5 - radius), at(0.5 + radius, 0.5 + radius));
            painter.drawArc(wave.translated(r.width() * 0.12, 0), -45 * 16, 90 * 16);
        }
    }));
}

} // namespace DrawnIcon
