// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// makeplaatjes: draws the reward pictures that Zorbelin shows a child after a round of reading.
//
//     makeplaatjes <folder>
//
// Every picture is drawn from shapes alone (no fonts, no files read), so the program needs no
// display and writes the same bytes on every run.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QtMath>

#include <cstdio>

namespace {

// Six fixed scenes are painted with QPainter and saved as image files. main makes the folder and
// walks the pictures table, passing each row to writePicture, which sets up an empty image, calls
// the row's draw function and saves the result. A scene begins with fillSky over the whole canvas
// and then paints from back to front, so the order of its calls decides what covers what. The
// scenes share small helpers, several of which leave their pen and brush set on the painter, so a
// step may rely on the state left by the one before it.
constexpr int Width = 640;
// The scenes place most things by plain pixel numbers meant for 640 by 480. Changing Width or
// Height moves the skies, the lower edges and the scatter ranges, but does not scale the drawings.
constexpr int Height = 480;
constexpr int JpegQuality = 90;

// Small fixed-seed generator for scattering sparkles and confetti: the same numbers every run.
class Dice
{
public:
    explicit Dice(quint32 seed) : m_state(seed) {}

    // Returns a value from low up to, but not including, high, and moves the generator on one
    // step. Each result depends on how many calls came before it, so adding or dropping a call
    // changes everything scattered later in the same scene.
    qreal between(qreal low, qreal high)
    {
        // The unsigned arithmetic wraps at 32 bits, which is part of the sequence. The low 8 bits
        // are dropped because they repeat soonest in a generator of this kind; the other 24 become
        // a fraction below 1. With seed 7 the state becomes 1025555898, the fraction is about
        // 0.2388, and between(10, 630) gives about 158.04.
        m_state = m_state * 1664525u + 1013904223u;
        return low + (high - low) * (qreal(m_state >> 8) / qreal(1u << 24));
    }

private:
    quint32 m_state;
};

// Walks round the centre through twice as many corners as the star has points, switching between
// the outer and inner radius. As y grows downwards, the default turn of -90 puts the first tip
// straight up. Five points give steps of 36 degrees: a tip at -90, an inner corner at -54, the
// next tip at -18.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points, qreal turnDegrees = -90)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal radius = (i % 2 == 0) ? outer : inner;
        const qreal angle = qDegreesToRadians(turnDegrees + i * 180.0 / points);
        const QPointF corner(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        if (i == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

void fillSky(QPainter &p, const QColor &top, const QColor &bottom)
{
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(QRect(0, 0, Width, Height), sky);
}

// All parts scale with size: the cloud reaches 1.8 sizes to the left of centre, 1.7 to the right,
// 1 up and 0.7 down. The two outer ellipses and the rounded bar all end at 0.7, which gives the
// flat base.
void drawCloud(QPainter &p, QPointF centre, qreal size)
{
    QPainterPath cloud;
    // With the default odd-even rule, places where two ellipses overlap would count as outside and
    // show as holes.
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(centre + QPointF(-size * 1.1, size * 0.15), size * 0.7, size * 0.55);
    cloud.addEllipse(centre + QPointF(-size * 0.4, -size * 0.25), size * 0.8, size * 0.75);
    cloud.addEllipse(centre + QPointF(size * 0.45, -size * 0.15), size * 0.75, size * 0.65);
    cloud.addEllipse(centre + QPointF(size * 1.1, size * 0.2), size * 0.6, size * 0.5);
    cloud.addRoundedRect(QRectF(centre.x() - size * 1.5, centre.y(), size * 3.0, size * 0.7), size * 0.35,
                         size * 0.35);
    cloud = cloud.simplified();

    p.setPen(Qt::NoPen);
    // The faint blue copy sits slightly lower and must come first, so that the white cloud leaves
    // only a shaded rim showing below it.
    p.setBrush(QColor(120, 150, 200, 60));
    p.drawPath(cloud.translated(0, size * 0.12));
    p.setBrush(Qt::white);
    p.drawPath(cloud);
}

// Two shining eyes, rosy cheeks and a broad smile, for anything round that ought to look happy.
void drawHappyFace(QPainter &p, QPointF centre, qreal radius)
{
    const QColor ink(90, 50, 20);
    p.setPen(Qt::NoPen);

    p.setBrush(QColor(255, 110, 130, 110));
    for (const qreal side : {-1.0, 1.0})
        p.drawEllipse(centre + QPointF(side * radius * 0.55, radius * 0.2), radius * 0.17, radius * 0.12);

    for (const qreal side : {-1.0, 1.0}) {
        const QPointF eye = centre + QPointF(side * radius * 0.32, -radius * 0.18);
        p.setBrush(ink);
        p.drawEllipse(eye, radius * 0.1, radius * 0.14);
        // The glint is shifted the same way in both eyes, not mirrored by side, so the light seems
        // to come from one direction.
        p.setBrush(Qt::white);
        p.drawEllipse(eye + QPointF(radius * 0.035, -radius * 0.05), radius * 0.035, radius * 0.04);
    }

    QPainterPath smile;
    smile.moveTo(centre + QPointF(-radius * 0.4, radius * 0.18));
    // A quadratic curve passes halfway between its ends and its control point, so the lowest part
    // of the smile is at 0.45 of the radius, midway between 0.18 and 0.72.
    smile.quadTo(centre + QPointF(0, radius * 0.72), centre + QPointF(radius * 0.4, radius * 0.18));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, radius * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(smile);
}

void drawSun(QPainter &p, QPointF centre, qreal radius, bool withFace)
{
    // Keep this even: long and short rays alternate, and an odd count would put two long ones side
    // by side where the circle closes.
    const int rays = 14;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < rays; ++i) {
        const qreal angle = qDegreesToRadians(i * 360.0 / rays);
        // Half the width of a ray's base. With 14 rays the spacing is about 25.7 degrees and this
        // is about 8, so a base takes some 16 degrees and leaves a gap before the next.
        const qreal half = qDegreesToRadians(360.0 / rays / 3.2);
        const qreal reach = radius * ((i % 2 == 0) ? 1.6 : 1.4);
        QPainterPath ray;
        // The base corners lie at 0.9 of the radius, inside the disc that is painted afterwards,
        // so no gap shows between ray and sun.
        ray.moveTo(centre + QPointF(radius * 0.9 * qCos(angle - half), radius * 0.9 * qSin(angle - half)));
        ray.lineTo(centre + QPointF(reach * qCos(angle), reach * qSin(angle)));
        ray.lineTo(centre + QPointF(radius * 0.9 * qCos(angle + half), radius * 0.9 * qSin(angle + half)));
        ray.closeSubpath();
        p.setBrush((i % 2 == 0) ? QColor(255, 179, 0) : QColor(255, 213, 79));
        p.drawPath(ray);
    }

    QRadialGradient glow(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    glow.setColorAt(0, QColor(255, 249, 196));
    glow.setColorAt(0.5, QColor(255, 226, 60));
    glow.setColorAt(1, QColor(255, 179, 0));
    p.setBrush(glow);
    p.setPen(QPen(QColor(255, 152, 0), radius * 0.04));
    p.drawEllipse(centre, radius, radius);

    if (withFace)
        drawHappyFace(p, centre + QPointF(0, radius * 0.05), radius);
}

void drawSparkle(QPainter &p, QPointF centre, qreal size, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(starPath(centre, size, size * 0.28, 4));
}

// Both hills are ellipses centred below the canvas, so only their upper arcs show. The back one
// peaks at y = 540 - 200 = 340 and the front one at 560 - 210 = 350.
void drawHills(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(124, 203, 78));
    p.drawEllipse(QPointF(130, 540), 380, 200);
    QLinearGradient front(0, 360, 0, Height);
    front.setColorAt(0, QColor(102, 187, 62));
    front.setColorAt(1, QColor(67, 150, 40));
    p.setBrush(front);
    p.drawEllipse(QPointF(520, 560), 460, 210);
}

void drawSmilingSun(QPainter &p)
{
    fillSky(p, QColor(94, 200, 242), QColor(201, 240, 255));
    drawCloud(p, QPointF(535, 95), 38);
    drawCloud(p, QPointF(105, 120), 30);
    drawHills(p);

    // A few daisies on the hills.
    const QPointF daisies[] = {{70, 410}, {150, 440}, {250, 420}, {420, 430}, {520, 400}, {590, 445}};
    // Only brushes are set here; the petals have no outline because drawHills leaves the painter
    // without a pen. Petal centres lie 9 pixels apart and each petal has a radius of 6, so they
    // overlap into a closed ring.
    for (const QPointF &d : daisies) {
        p.setBrush(Qt::white);
        for (int i = 0; i < 6; ++i) {
            const qreal angle = qDegreesToRadians(i * 60.0);
            p.drawEllipse(d + QPointF(9 * qCos(angle), 9 * qSin(angle)), 6, 6);
        }
        p.setBrush(QColor(255, 202, 40));
        p.drawEllipse(d, 6, 6);
    }

    // The sun comes last because its lower rays reach past y = 390 and must lie in front of the
    // hills.
    drawSun(p, QPointF(320, 215), 115, true);
}

void drawBalloon(QPainter &p, QPointF centre, qreal rx, qreal ry, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    QPainterPath knot;
    // The knot starts 2 pixels inside the balloon, which is painted over it, so the two join
    // without a gap. Its lower edge at ry + 12 is where drawBalloons attaches the string; change
    // both together.
    knot.moveTo(centre + QPointF(0, ry - 2));
    knot.lineTo(centre + QPointF(-9, ry + 12));
    knot.lineTo(centre + QPointF(9, ry + 12));
    knot.closeSubpath();
    p.setBrush(colour.darker(115));
    p.drawPath(knot);

    QRadialGradient shine(centre - QPointF(rx * 0.35, ry * 0.4), ry * 1.4);
    shine.setColorAt(0, colour.lighter(150));
    shine.setColorAt(0.55, colour);
    shine.setColorAt(1, colour.darker(135));
    p.setBrush(shine);
    p.drawEllipse(centre, rx, ry);

    p.save();
    // Moving the origin to the highlight before rotating tilts the ellipse about its own middle.
    // The other order would swing it round the corner of the canvas.
    p.translate(centre + QPointF(-rx * 0.42, -ry * 0.45));
    p.rotate(-30);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(0, 0), rx * 0.16, ry * 0.28);
    p.restore();
}

void drawBalloons(QPainter &p)
{
    fillSky(p, QColor(143, 211, 254), QColor(227, 246, 255));
    drawCloud(p, QPointF(95, 80), 34);
    drawCloud(p, QPointF(560, 300), 28);

    struct Balloon
    {
        QPointF centre;
        qreal rx, ry;
        QColor colour;
    };
    // Painted in this order, so a later balloon covers an earlier one where they overlap.
    const Balloon balloons[] = {
        {{300, 115}, 62, 78, QColor(255, 193, 7)},  {{185, 160}, 60, 76, QColor(239, 62, 54)},
        {{420, 165}, 60, 76, QColor(33, 150, 243)}, {{480, 80}, 50, 64, QColor(255, 112, 67)},
        {{240, 250}, 56, 70, QColor(76, 175, 80)},  {{365, 255}, 56, 70, QColor(171, 71, 188)},
    };
    const QPointF hand(320, 430);

    // The strings are open curves, and a brush would fill the area between each curve and its
    // chord.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 90, 110), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (const Balloon &b : balloons) {
        // For the first balloon this is y = 115 + 78 + 12 = 205, the bottom of its knot. The
        // strings are painted before the balloons and all end at the hand point.
        const QPointF start = b.centre + QPointF(0, b.ry + 12);
        QPainterPath string;
        string.moveTo(start);
        string.cubicTo(start + QPointF(18, 50), hand + QPointF(-18, -80), hand);
        p.drawPath(string);
    }
    for (const Balloon &b : balloons)
        drawBalloon(p, b.centre, b.rx, b.ry, b.colour);

    // The bow that holds the strings together.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(233, 30, 99));
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath loop;
        loop.moveTo(hand);
        loop.cubicTo(hand + QPointF(side * 30, -22), hand + QPointF(side * 34, 20), hand);
        p.drawPath(loop);
        QPainterPath tail;
        tail.moveTo(hand);
        tail.lineTo(hand + QPointF(side * 16, 34));
        tail.lineTo(hand + QPointF(side * 6, 36));
        tail.closeSubpath();
        p.drawPath(tail);
    }
    p.drawEllipse(hand, 7, 7);

    Dice dice(7);
    const QColor confetti[] = {QColor(239, 62, 54), QColor(255, 193, 7),  QColor(33, 150, 243),
                               QColor(76, 175, 80), QColor(171, 71, 188), QColor(255, 112, 67)};
    for (int i = 0; i < 60; ++i) {
        const QPointF at(dice.between(10, Width - 10), dice.between(330, Height - 10));
        // Keeps the bow clear. A skipped piece still uses up its turn and colour, so fewer than 60
        // may appear, but it takes no angle from the dice; changing this distance therefore
        // reshuffles the pieces that follow.
        if (QLineF(at, hand).length() < 60)
            continue;
        p.save();
        p.translate(at);
        p.rotate(dice.between(0, 180));
        p.setBrush(confetti[i % 6]);
        p.drawRoundedRect(QRectF(-5, -2.5, 10, 5), 1.5, 1.5);
        p.restore();
    }
}

void drawRainbow(QPainter &p)
{
    fillSky(p, QColor(79, 195, 247), QColor(225, 245, 254));
    drawSun(p, QPointF(565, 75), 38, false);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(139, 195, 74));
    p.drawEllipse(QPointF(320, 560), 480, 130);

    const QColor bands[] = {QColor(229, 57, 53), QColor(251, 140, 0),  QColor(253, 216, 53),
                            QColor(67, 160, 71), QColor(30, 136, 229), QColor(57, 73, 171),
                            QColor(142, 36, 170)};
    const QPointF foot(320, 395);
    const qreal outer = 265;
    const qreal band = 25;
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        // The radius of the middle of the band's stroke: 265 - 12.5 = 252.5 for the first and
        // 102.5 for the seventh.
        const qreal r = outer - band * i - band / 2;
        // One pixel wider than the spacing, so neighbouring bands overlap slightly and no sky
        // shows through between them.
        p.setPen(QPen(bands[i], band + 1, Qt::SolidLine, Qt::FlatCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this is the upper half of the circle.
        p.drawArc(QRectF(foot.x() - r, foot.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    }

    // The clouds are centred on the middle of the seven bands, 3.5 bands in from the outer edge,
    // at x = 142.5 and 497.5. They come after the arcs to hide the flat ends.
    drawCloud(p, QPointF(foot.x() - outer + band * 3.5, foot.y() + 8), 62);
    drawCloud(p, QPointF(foot.x() + outer - band * 3.5, foot.y() + 8), 62);
    drawCloud(p, QPointF(110, 90), 26);

    Dice dice(3);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(dice.between(30, Width - 30), dice.between(20, 200));
        // Leaves out sparkles that would land on or near the sun and the small cloud; the points
        // repeat the positions used for them above and must move with them.
        if (QLineF(at, QPointF(565, 75)).length() < 90 || QLineF(at, QPointF(110, 90)).length() < 70)
            continue;
        drawSparkle(p, at, dice.between(5, 11), QColor(255, 255, 255, 220));
    }
}

void drawStar(QPainter &p)
{
    fillSky(p, QColor(179, 157, 219), QColor(248, 187, 208));

    const QPointF centre(320, 250);
    Dice dice(11);
    const QColor sparkles[] = {Qt::white, QColor(255, 241, 118), QColor(129, 212, 250), QColor(255, 255, 255),
                               QColor(244, 143, 177)};
    for (int i = 0; i < 70; ++i) {
        const QPointF at(dice.between(15, Width - 15), dice.between(15, Height - 15));
        // The size is drawn before the distance test, so a skipped sparkle uses as many numbers as
        // a painted one and changing the distance leaves the others in place.
        const qreal size = dice.between(4, 14);
        // A star tip reaches 195 plus half its 12 pixel outline, 201 in all. The largest sparkle
        // is under 14, and 215 - 14 = 201, so the scattered ones stay clear of the star.
        if (QLineF(at, centre).length() < 215)
            continue;
        drawSparkle(p, at, size, sparkles[i % 5]);
    }
    // The dots and the glow are painted without outlines because drawSparkle leaves the painter
    // without a pen.
    p.setBrush(QColor(255, 255, 255, 170));
    for (int i = 0; i < 50; ++i)
        p.drawEllipse(QPointF(dice.between(0, Width), dice.between(0, Height)), 2, 2);

    // Soft glow behind the star.
    QRadialGradient halo(centre, 240);
    halo.setColorAt(0, QColor(255, 255, 200, 200));
    // The same colour at zero opacity, so the glow fades out at its edge instead of ending in a
    // visible ring.
    halo.setColorAt(1, QColor(255, 255, 200, 0));
    p.setBrush(halo);
    p.drawEllipse(centre, 240, 240);

    const QPainterPath star = starPath(centre, 195, 88, 5);
    QRadialGradient gold(centre - QPointF(40, 50), 230);
    gold.setColorAt(0, QColor(255, 249, 157));
    gold.setColorAt(0.5, QColor(255, 214, 0));
    gold.setColorAt(1, QColor(255, 160, 0));
    p.setBrush(gold);
    p.setPen(QPen(QColor(255, 143, 0), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(star);

    drawHappyFace(p, centre + QPointF(0, 20), 82);

    drawSparkle(p, centre + QPointF(-205, -150), 26, Qt::white);
    drawSparkle(p, centre + QPointF(210, -120), 20, QColor(255, 241, 118));
    drawSparkle(p, centre + QPointF(200, 150), 24, Qt::white);
    drawSparkle(p, centre + QPointF(-220, 130), 18, QColor(129, 212, 250));
}

// Draws the fish facing left round the origin, in units where the body is 280 long and 180 high,
// and lets the painter's translation and scale place it. With the tail it spans x from -140 to
// 215, so a scale of 0.38 makes it about 135 pixels long.
void drawFish(QPainter &p, QPointF centre, qreal scale, const QColor &light, const QColor &dark,
              const QColor &finColour)
{
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);

    QPainterPath tail;
    // Tail and top fin begin inside the body's outline, and the body painted over them hides their
    // roots.
    tail.moveTo(115, 0);
    tail.lineTo(215, -80);
    tail.quadTo(190, 0, 215, 80);
    tail.closeSubpath();
    p.setBrush(finColour);
    p.drawPath(tail);

    QPainterPath topFin;
    topFin.moveTo(-50, -80);
    topFin.quadTo(20, -150, 90, -55);
    topFin.closeSubpath();
    p.drawPath(topFin);

    QPainterPath body;
    body.addEllipse(QPointF(0, 0), 140, 90);
    QLinearGradient skin(0, -90, 0, 90);
    skin.setColorAt(0, light);
    skin.setColorAt(1, dark);
    p.setBrush(skin);
    p.drawPath(body);

    p.save();
    // The stripes are the left parts of two tall ellipses, from 120 to 240 degrees. Their ends
    // reach y = -95 and 95, beyond the body's 90, and the clip trims them to the skin. The restore
    // afterwards lifts the clip and brings back the empty pen for the fin and eye.
    p.setClipPath(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 170), 16));
    p.drawArc(QRectF(-20, -110, 120, 220), 120 * 16, 120 * 16);
    p.drawArc(QRectF(40, -110, 120, 220), 120 * 16, 120 * 16);
    p.restore();

    p.save();
    p.translate(10, 30);
    p.rotate(25);
    p.setBrush(finColour);
    p.drawEllipse(QPointF(0, 0), 34, 16);
    p.restore();

    const QPointF eye(-75, -25);
    p.setBrush(Qt::white);
    p.drawEllipse(eye, 27, 27);
    p.setBrush(QColor(40, 40, 60));
    p.drawEllipse(eye + QPointF(-5, 2), 15, 15);
    p.setBrush(Qt::white);
    p.drawEllipse(eye + QPointF(-10, -4), 5, 5);

    p.setBrush(QColor(255, 110, 130, 120));
    p.drawEllipse(QPointF(-62, 22), 16, 10);

    QPainterPath smile;
    smile.moveTo(-128, 15);
    smile.quadTo(-110, 45, -88, 28);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 40, 20), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile);
    p.restore();
}

void drawHappyFish(QPainter &p)
{
    fillSky(p, QColor(77, 208, 225), QColor(2, 119, 189));

    // Sunlight falling into the water.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 35));
    for (int i = 0; i < 4; ++i) {
        QPainterPath beam;
        const qreal x = 60 + i * 160;
        beam.moveTo(x, 0);
        beam.lineTo(x + 70, 0);
        beam.lineTo(x + 10, Height);
        beam.lineTo(x - 70, Height);
        beam.closeSubpath();
        p.drawPath(beam);
    }

    QPainterPath sand;
    sand.moveTo(0, 420);
    sand.cubicTo(160, 390, 300, 450, 450, 415);
    // The control points on either side of the joint at (450, 415) lie almost on one line through
    // it, which keeps the sand free of a kink.
    sand.cubicTo(540, 395, 600, 410, Width, 400);
    sand.lineTo(Width, Height);
    sand.lineTo(0, Height);
    sand.closeSubpath();
    QLinearGradient sandColour(0, 390, 0, Height);
    sandColour.setColorAt(0, QColor(255, 224, 130));
    sandColour.setColorAt(1, QColor(255, 183, 77));
    p.setBrush(sandColour);
    p.drawPath(sand);

    p.setBrush(Qt::NoBrush);
    const qreal weedX[] = {45, 85, 560, 600};
    const QColor weedColour[] = {QColor(67, 160, 71), QColor(124, 179, 66), QColor(56, 142, 60),
                                 QColor(139, 195, 74)};
    for (int i = 0; i < 4; ++i) {
        QPainterPath weed;
        const qreal x = weedX[i];
        weed.moveTo(x, 440);
        // The tips alternate between y = 290 and y = 250. The roots at 440 lie below the sand's
        // edge, so the weeds seem to grow out of it.
        weed.cubicTo(x - 30, 380, x + 30, 340, x, 290 - (i % 2) * 40);
        p.setPen(QPen(weedColour[i], 14, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(weed);
    }

    // A starfish resting on the sand.
    p.setPen(QPen(QColor(230, 74, 25), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 138, 101));
    // A turn of -80 instead of the default -90 leans the starfish 10 degrees clockwise.
    p.drawPath(starPath(QPointF(500, 440), 26, 12, 5, -80));

    drawFish(p, QPointF(290, 225), 1.0, QColor(255, 204, 128), QColor(251, 140, 0), QColor(255, 112, 67));
    drawFish(p, QPointF(510, 105), 0.38, QColor(225, 190, 231), QColor(171, 71, 188), QColor(240, 98, 146));

    const QPointF bubbles[] = {{140, 170}, {120, 120}, {135, 70}, {110, 30},
                               {430, 320}, {455, 280}, {600, 200}};
    const qreal bubbleSize[] = {14, 10, 8, 6, 9, 6, 11};
    // Position i and size i belong together, so both arrays and this count must change as one. Pen
    // and brush are set anew on each pass because the bubble has an outline and its glint has
    // none.
    for (int i = 0; i < 7; ++i) {
        p.setBrush(QColor(255, 255, 255, 50));
        p.setPen(QPen(QColor(255, 255, 255, 200), 2.5));
        p.drawEllipse(bubbles[i], bubbleSize[i], bubbleSize[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(bubbles[i] + QPointF(-bubbleSize[i] * 0.35, -bubbleSize[i] * 0.35), bubbleSize[i] * 0.2,
                      bubbleSize[i] * 0.2);
    }
}

void drawFlower(QPainter &p, QPointF head, qreal scale, const QColor &petal, const QColor &heart)
{
    p.setPen(QPen(QColor(56, 142, 60), 6 * scale, Qt::SolidLine, Qt::RoundCap));
    // The stem runs past the lower edge of the canvas, so its round end is never seen. It is
    // painted first, and leaves, petals and heart then cover it.
    p.drawLine(head, QPointF(head.x(), Height + 10));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(76, 175, 80));
    for (const qreal side : {-1.0, 1.0}) {
        p.save();
        p.translate(head + QPointF(side * 16 * scale, 60 * scale));
        // The sign follows the side, so both leaves rise outwards from the stem.
        p.rotate(side * -35);
        p.drawEllipse(QPointF(0, 0), 18 * scale, 7 * scale);
        p.restore();
    }

    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(head);
        p.rotate(i * 60.0);
        p.setBrush(petal);
        // The petal is drawn above the turned origin, so each 60 degree rotation carries it round
        // the head. Its inner end stops 1 unit from the middle, under the heart.
        p.drawEllipse(QPointF(0, -19 * scale), 11 * scale, 18 * scale);
        p.restore();
    }
    QRadialGradient middle(head - QPointF(4, 4) * scale, 14 * scale);
    middle.setColorAt(0, heart.lighter(140));
    middle.setColorAt(1, heart);
    p.setBrush(middle);
    p.drawEllipse(head, 12 * scale, 12 * scale);
}

void drawButterfly(QPainter &p, QPointF centre)
{
    p.save();
    p.translate(centre);
    p.rotate(-12);
    p.setPen(Qt::NoPen);
    for (const qreal side : {-1.0, 1.0}) {
        p.setBrush(QColor(240, 98, 146));
        p.drawEllipse(QPointF(side * 26, -16), 26, 22);
        p.setBrush(QColor(255, 167, 38));
        p.drawEllipse(QPointF(side * 20, 18), 17, 15);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QPointF(side * 30, -18), 8, 8);
    }
    p.setPen(QPen(QColor(60, 40, 40), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -28), QPointF(0, 30));
    p.setPen(QPen(QColor(60, 40, 40), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath feeler;
        feeler.moveTo(0, -28);
        feeler.quadTo(side * 6, -50, side * 16, -52);
        p.drawPath(feeler);
    }
    p.restore();
}

void drawFlowerField(QPainter &p)
{
    fillSky(p, QColor(129, 212, 250), QColor(225, 245, 254));
    drawSun(p, QPointF(75, 70), 42, false);
    drawCloud(p, QPointF(330, 80), 34);
    drawCloud(p, QPointF(560, 130), 26);

    QPainterPath meadow;
    meadow.moveTo(0, 250);
    meadow.cubicTo(180, 215, 380, 285, Width, 235);
    meadow.lineTo(Width, Height);
    meadow.lineTo(0, Height);
    meadow.closeSubpath();
    QLinearGradient grass(0, 230, 0, Height);
    grass.setColorAt(0, QColor(174, 213, 129));
    grass.setColorAt(1, QColor(85, 139, 47));
    p.setPen(Qt::NoPen);
    p.setBrush(grass);
    p.drawPath(meadow);

    struct Colours
    {
        QColor petal, heart;
    };
    const Colours kinds[] = {
        {QColor(240, 98, 146), QColor(255, 235, 59)}, {QColor(229, 57, 53), QColor(255, 213, 79)},
        {QColor(255, 235, 59), QColor(141, 85, 36)},  {QColor(171, 71, 188), QColor(255, 241, 118)},
        {QColor(255, 255, 255), QColor(255, 193, 7)}, {QColor(66, 165, 245), QColor(255, 241, 118)},
        {QColor(255, 167, 38), QColor(121, 85, 72)},
    };
    struct Row
    {
        qreal y, scale, spacing, offset;
    };
    // Listed from far to near: the rows get lower, larger and more widely spaced, and each is
    // painted over the one behind it.
    const Row rows[] = {{290, 0.55, 58, 20}, {345, 0.8, 84, 50}, {415, 1.1, 116, 10}};
    // Carried on from row to row, not reset, so the rows begin with different colours.
    int kind = 0;
    for (const Row &row : rows) {
        for (qreal x = row.offset; x < Width + 20; x += row.spacing) {
            const qreal bob = (kind % 3 - 1) * 8 * row.scale;
            drawFlower(p, QPointF(x, row.y + bob), row.scale, kinds[kind % 7].petal, kinds[kind % 7].heart);
            // As 3 and 7 share no factor, the remainder runs through 0, 3, 6, 2, 5, 1, 4 and uses
            // all seven colour pairs before repeating. With another number of pairs, the 7 above
            // and this step need another look.
            kind += 3;
        }
    }

    drawButterfly(p, QPointF(470, 190));
}

struct Picture
{
    const char *fileName;
    // Passed to the save call as the file format, apart from the extension in fileName, so the two
    // must be kept in agreement. writePicture compares it with exactly "JPEG" to choose the
    // quality.
    const char *format;
    void (*draw)(QPainter &);
};

const Picture pictures[] = {
    {"zon.png", "PNG", drawSmilingSun},    {"ballonnen.jpg", "JPEG", drawBalloons},
    {"regenboog.png", "PNG", drawRainbow}, {"ster.png", "PNG", drawStar},
    {"vis.jpg", "JPEG", drawHappyFish},    {"bloemen.png", "PNG", drawFlowerField},
};

bool writePicture(const Picture &picture, const QDir &folder)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted.
    image.fill(Qt::white);
    {
        // The block ends the painter's life before the image is saved, so that painting has
        // finished by then. Antialiasing is set here once for the whole scene.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        picture.draw(painter);
    }
    const QString path = folder.filePath(QString::fromLatin1(picture.fileName));
    // A quality of -1 asks Qt for the format's default setting.
    const int quality = qstrcmp(picture.format, "JPEG") == 0 ? JpegQuality : -1;
    if (!image.save(path, picture.format, quality)) {
        std::fprintf(stderr, "makeplaatjes: cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: makeplaatjes <folder>\n");
        return 2;
    }

    QDir folder(arguments.at(1));
    // Creates the folder itself with any missing parents, and also succeeds when it already
    // exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "makeplaatjes: cannot create folder %s\n",
                     qPrintable(QDir::toNativeSeparators(folder.path())));
        return 1;
    }

    // writePicture stands to the left of && below, so it runs for every picture even after one has
    // failed. One failure is enough to make the exit code 1, while wrong usage gives 2.
    bool allWritten = true;
    for (const Picture &picture : pictures)
        allWritten = writePicture(picture, folder) && allWritten;
    return allWritten ? 0 : 1;
}
