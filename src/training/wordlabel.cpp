/*
 * Keeps the label's size and its stored picture in step with its text and look. The setters resize
 * the label at once, but drawing waits for the next paint, where picture() compares the state it
 * last drew with the present one. A move changes none of the compared values, so it costs one
 * pixmap copy.
 */
#include "wordlabel.h"

#include <QPainter>
#include <QStyle>

WordLabel::WordLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    fitToText();
}

void WordLabel::setWordText(const QString &text)
{
    if (text == QLabel::text()) {
        return;
    }
    setText(text);
    fitToText();
}

void WordLabel::setWordLook(const QFont &font, const QColor &colour)
{
    if (palette().color(QPalette::WindowText) != colour) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, colour);
        setPalette(p);
    }
    if (QLabel::font() != font) {
        setFont(font);
        fitToText();
    }
}

void WordLabel::fitToText()
{
    // A label with an empty text keeps the height of a line, as the word area expects.
    resize(sizeHint());
}

// The pixmap is measured in device pixels: a label of 100 by 40 at ratio 1.5 gets 150 by 60. Its
// ratio is set before the painter opens, so the text is laid out in the label's own coordinates.
const QPixmap &WordLabel::picture()
{
    const qreal ratio = devicePixelRatioF();
    const QColor colour = palette().color(QPalette::WindowText);
    if (m_pictureText != text() || m_pictureFont != font() || m_pictureColour != colour ||
        m_pictureSize != size() || m_pictureRatio != ratio || m_pictureEnabled != isEnabled()) {
        m_pictureText = text();
        m_pictureFont = font();
        m_pictureColour = colour;
        m_pictureSize = size();
        m_pictureRatio = ratio;
        m_pictureEnabled = isEnabled();
        m_picture = QPixmap(size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter painter(&m_picture);
        painter.setFont(font());
        // Drawn as the label itself would draw its text.
        style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), text(),
                              foregroundRole());
        ++m_renderCount;
    }
    return m_picture;
}

void WordLabel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // An empty size must stop here, because a painter cannot open on the null pixmap it would
    // give.
    if (text().isEmpty() || size().isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture());
}
