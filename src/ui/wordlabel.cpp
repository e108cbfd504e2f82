// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlabel.h"

#include <QPainter>

// Keeps the word as an image that painting only copies. The setters change the text, look or parts
// and call layOut(), which builds m_drawn anew and resizes the label. On a paint, picture()
// compares currentLook() with the look of the kept image and, if they differ, takes the image
// prepare() ordered or calls draw() itself. A Look must therefore hold everything that affects the
// pixels, and m_preparedLook counts only while m_prepared is valid.
bool WordLabel::Look::operator==(const Look &other) const
{
    // A field of Look left out here would let picture() return an outdated image after that field
    // changed.
    return text == other.text && size == other.size && ratio == other.ratio && alignment == other.alignment &&
           colour == other.colour && background == other.background && font == other.font &&
           drawn == other.drawn;
}

WordLabel::WordLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent), m_measure(std::make_unique<QLabel>())
{
    setAlignment(Qt::AlignCenter);
    // Both labels take plain text, so a word containing markup characters is measured and shown
    // literally.
    setTextFormat(Qt::PlainText);
    m_measure->setAlignment(alignment());
    m_measure->setTextFormat(Qt::PlainText);
    layOut();
}

WordLabel::~WordLabel() = default;

void WordLabel::setWordText(const QString &text)
{
    if (text == QLabel::text()) {
        return;
    }
    setText(text);
    layOut();
}

void WordLabel::setWordLook(const QFont &font, const QColor &colour, const QColor &background)
{
    if (background != m_background) {
        m_background = background;
        // With this attribute Qt does not erase the label before painting, so paintEvent() must
        // cover every pixel whenever the background is valid.
        setAttribute(Qt::WA_OpaquePaintEvent, background.isValid());
        update();
    }
    // The word window calls this at every drawn tick; the comparisons keep an unchanged look from
    // laying the word out again.
    if (palette().color(QPalette::WindowText) != colour) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, colour);
        setPalette(p);
        layOut();
    }
    if (QLabel::font() != font) {
        setFont(font);
        layOut();
    }
}

void WordLabel::setWordParts(const Parts &parts)
{
    if (parts == m_parts) {
        return;
    }
    m_parts = parts;
    layOut();
    // New parts can leave the size as it was, and then the resize alone would cause no repaint.
    update();
}

void WordLabel::layOut()
{
    // After setWordText() the split is still that of the previous word, until setWordParts()
    // brings the new one.
    m_drawn = DrawnWord(text(), m_parts.split, font(), palette().color(QPalette::WindowText), m_parts.reading,
                        m_parts.form, this);
    fitToText();
}

void WordLabel::fitToText()
{
    // A label with an empty text keeps the height of a line, as the word area expects.
    resize(m_drawn.isPlain() ? sizeHint() : m_drawn.size());
}

// Holds one image at a time. Replacing a future from std::async waits for its task to end, so a
// new request can block while an older one is still being drawn. The task gets a copy of the Look
// and touches no member of the label.
void WordLabel::prepare(const QString &text, const QFont &font, const QColor &colour,
                        const QColor &background, const Parts &parts)
{
    if (text.isEmpty()) {
        return;
    }
    // Asked again at every tick of a blank: the same request needs no measuring.
    if (m_prepared.valid() && text == m_preparedLook.text && colour == m_preparedLook.colour &&
        background == m_preparedLook.background && font == m_preparedRequest && parts == m_preparedParts &&
        devicePixelRatioF() == m_preparedLook.ratio) {
        return;
    }
    Look look;
    look.text = text;
    m_measure->setFont(font);
    m_measure->setText(text);
    // The measuring label may resolve the font further, so the resolved font goes into the Look
    // and the requested one is kept apart for the quick test above.
    look.font = m_measure->font();
    look.colour = colour;
    look.background = background;
    look.drawn = DrawnWord(text, parts.split, look.font, colour, parts.reading, parts.form, this);
    look.size = look.drawn.isPlain() ? m_measure->sizeHint() : look.drawn.size();
    look.ratio = devicePixelRatioF();
    look.alignment = int(alignment());
    if (look == m_pictureLook || (m_prepared.valid() && look == m_preparedLook)) {
        return;
    }
    m_preparedLook = look;
    m_preparedRequest = font;
    m_preparedParts = parts;
    // The other thread gets a font of its own, described as text: a font shared between threads
    // would share its cached font engines as well.
    m_prepared = std::async(std::launch::async, &WordLabel::draw, look, look.font.toString());
}

WordLabel::Look WordLabel::currentLook() const
{
    Look look;
    look.text = text();
    look.font = font();
    look.colour = palette().color(QPalette::WindowText);
    look.background = m_background;
    // The label's real size: if it differs from the size prepare() worked out, the prepared image
    // does not match and the word is drawn again.
    look.size = size();
    look.ratio = devicePixelRatioF();
    look.alignment = int(alignment());
    look.drawn = m_drawn;
    return look;
}

QImage WordLabel::draw(const Look &look, const QString &fontDescription)
{
    // On its background the picture is opaque, and drawing it is a plain copy.
    const bool opaque = look.background.isValid();
    // The image is sized in device pixels: 200 by 80 at a ratio of 1.5 gives 300 by 120. Once the
    // ratio is set, the painter works in the label's own units.
    QImage image(look.size * look.ratio, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return image;
    }
    image.setDevicePixelRatio(look.ratio);
    image.fill(opaque ? look.background : QColor(Qt::transparent));
    QFont font;
    if (fontDescription.isEmpty() || !font.fromString(fontDescription)) {
        font = look.font;
    }
    QPainter painter(&image);
    if (!look.drawn.isPlain()) {
        // Centred as the label's text.
        look.drawn.draw(painter, (look.size.width() - look.drawn.width()) / 2,
                        (look.size.height() - look.drawn.size().height()) / 2.0, font);
        return image;
    }
    painter.setFont(font);
    painter.setPen(look.colour);
    // As a label draws its text.
    painter.drawText(QRect(QPoint(0, 0), look.size), look.alignment, look.text);
    return image;
}

QImage WordLabel::picture(const QString &text, const QFont &font, const QColor &colour,
                          const QColor &background, const Parts &parts, const QWidget *widget)
{
    Look look;
    look.text = text;
    look.font = font;
    look.colour = colour;
    look.background = background;
    look.drawn = DrawnWord(text, parts.split, font, colour, parts.reading, parts.form, widget);
    look.size =
        look.drawn.isPlain() ? QFontMetrics(font, widget).size(Qt::TextSingleLine, text) : look.drawn.size();
    // The widget must not be null, since its pixel ratio is read here.
    look.ratio = widget->devicePixelRatioF();
    look.alignment = int(Qt::AlignCenter);
    return draw(look, QString());
}

const QImage &WordLabel::picture()
{
    const Look look = currentLook();
    if (look == m_pictureLook) {
        return m_picture;
    }
    m_pictureLook = look;
    // get() waits if the drawing has not finished, and leaves the future invalid, so the same
    // result is never taken twice. A prepared image that does not match stays for a later paint.
    if (m_prepared.valid() && look == m_preparedLook) {
        m_picture = m_prepared.get();
        ++m_preparedCount;
    } else {
        m_picture = draw(look, QString());
        ++m_renderCount;
    }
    return m_picture;
}

void WordLabel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    if (size().isEmpty()) {
        return;
    }
    // A blank leaves the kept image alone, so the same word in the same look can return without
    // being drawn again.
    if (text().isEmpty()) {
        // An opaque label paints all of itself.
        if (m_background.isValid()) {
            QPainter(this).fillRect(rect(), m_background);
        }
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture());
}
