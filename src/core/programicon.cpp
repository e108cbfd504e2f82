// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programicon.h"

#include <QFont>
#include <QIcon>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QResource>

#include <cstring>

namespace ProgramIcon {
namespace {

// Draws the icon at every size it is asked for, so it is sharp on every screen.
// The sizes the program holds the icon's pixels in (see builtPicture()).
constexpr int BuiltSizes[] = {16, 32, 48, 64};

// The icon as the program holds it at size, drawn when the program was built: size x size pixels of
// premultiplied red, green, blue and alpha bytes in the resource :/windowicon/<size>.pixels. Null
// where the program holds none of that size.
QImage builtPicture(int size)
{
    const QResource resource(QStringLiteral(":/windowicon/%1.pixels").arg(size));
    if (!resource.isValid()) {
        return QImage();
    }
    const QByteArray bytes = resource.uncompressedData();
    QImage picture(size, size, QImage::Format_RGBA8888_Premultiplied);
    if (bytes.size() != picture.sizeInBytes()) {
        return QImage();
    }
    std::memcpy(picture.bits(), bytes.constData(), size_t(bytes.size()));
    return picture;
}

// The built pictures at their sizes, and the icon drawn at any other.
class DrawnIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        ProgramIcon::paint(*painter, rect);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        if (side <= 0) {
            return QPixmap();
        }
        const QImage built = builtPicture(side);
        return QPixmap::fromImage(built.isNull() ? image(side) : built);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : BuiltSizes) {
            if (QResource(QStringLiteral(":/windowicon/%1.pixels").arg(size)).isValid()) {
                sizes.append(QSize(size, size));
            }
        }
        return sizes;
    }
    QIconEngine *clone() const override { return new DrawnIconEngine; }
    QString key() const override { return QStringLiteral("ZorbelinDrawnIcon"); }
};

} // namespace

QString name()
{
    return QStringLiteral("org.zorbelin.zorbelin");
}

void paint(QPainter &p, const QRectF &rect)
{
    // Drawn on a grid of 128 units.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(rect.topLeft());
    // One factor for both axes keeps the picture square; in a 256 x 128 rect it is 1, leaving the
    // right half empty.
    const qreal scale = qMin(rect.width(), rect.height()) / 128.0;
    p.scale(scale, scale);

    QLinearGradient meadow(0, 8, 0, 120);
    meadow.setColorAt(0, QColor(0xC0, 0xDC, 0xC0));
    meadow.setColorAt(1, QColor(0x4F, 0xA8, 0x4F));
    p.setPen(QPen(QColor(0x00, 0x80, 0x00), 4));
    p.setBrush(meadow);
    p.drawRoundedRect(QRectF(6, 6, 116, 116), 24, 24);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD2, 0x3F));
    p.drawEllipse(QPointF(94, 32), 15, 15);

    p.setPen(QPen(QColor(0x00, 0x60, 0x00), 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(16, 50, 84, 58), 10, 10);

    // The word on the card, as outlines, so the icon looks the same wherever it is drawn.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(40);
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("ab"));
    const QRectF bounds = word.boundingRect();
    // Centres the outlines' real bounds, not the baseline, on the card: 16 + 84 / 2 = 58, 50 + 58
    // / 2 = 79.
    word.translate(QPointF(58, 79) - bounds.center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x30, 0x10));
    p.drawPath(word);
    p.restore();
}

QImage image(int size)
{
    QImage picture(size, size, QImage::Format_RGBA8888_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(painter, QRectF(0, 0, size, size));
    return picture;
}

QIcon icon()
{
    // The icon is the program's own drawing wherever it is installed: the window takes the pixels
    // built in, which is quicker than looking through the icon theme, loading an image format or
    // drawing them at the start.
    return QIcon(new DrawnIconEngine);
}

} // namespace ProgramIcon
