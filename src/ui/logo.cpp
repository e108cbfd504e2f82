// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "logo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// Paints the picture in layers with one painter, so order matters: gradient panel, then sun, then
// the outlined name on top.
QPixmap makeLogo()
{
    QPixmap logo(144, 64);
    // A new pixmap starts with undefined pixels; this keeps the area outside the rounded corners
    // see-through.
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 64);
    sky.setColorAt(0, QColor(0xC0, 0xDC, 0xC0));
    sky.setColorAt(1, QColor(0x6F, 0xB8, 0x6F));
    p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2));
    p.setBrush(sky);
    // Inset by 1 because the 2-wide pen straddles the edge: 1 + 142 + 1 = 144, so no border is
    // clipped.
    p.drawRoundedRect(QRectF(1, 1, 142, 62), 12, 12);

    // A small sun in the corner.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD2, 0x3F));
    p.drawEllipse(QPointF(120, 18), 10, 10);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    font.setBold(true);
    QPainterPath text;
    // As a path, the letters take both brush and pen; y = 44 is their baseline, not their top.
    text.addText(12, 44, font, QStringLiteral("Zorbelin"));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x00, 0x60, 0x00), 1.5));
    p.drawPath(text);
    return logo;
}
