// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawnword.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>

#include <future>
#include <memory>

// The flashed word: a label that sizes itself to its text and font, as any label, and that screen
// readers read like any label, but that draws its text only once per change of text, font or
// colour. Large bold words are expensive to draw (Qt caches no glyphs that large), and a moving
// word is painted at every tick; the label keeps the drawn word as a picture and only moves it.
//
// A word can also be drawn ahead of time on another thread (prepare), so that the tick that shows
// it does no drawing at all. With its split and the marks of its sound groups and syllables, or in
// its parts, the word is drawn as DrawnWord lays it out, and the label takes that size.
class WordLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WordLabel(const QString &text, QWidget *parent = nullptr);
    ~WordLabel() override;

    // Sets the text and at once takes the size the text needs in the label's font.
    void setWordText(const QString &text);
    // Sets the look of the word; the size follows at once when the font changes it. With a
    // background colour (that of the area behind it) the label is opaque: a moving word then
    // costs the window a copy of its picture and no blending with what lies beneath.
    void setWordLook(const QFont &font, const QColor &colour, const QColor &background = QColor());

    // How the word's parts are drawn: its split (the text's own), their marks, and the whole word
    // or its parts. No split, or no marks in the whole form, draws the word as plain text.
    struct Parts
    {
        WordSplit split;
        ReadingLook reading;
        DrawnWord::Form form = DrawnWord::Form::Whole;
        bool operator==(const Parts &other) const
        {
            return split == other.split && reading == other.reading && form == other.form;
        }
    };
    void setWordParts(const Parts &parts);
    // The word as it is drawn now.
    const DrawnWord &drawnWord() const { return m_drawn; }

    // Starts drawing `text` in this font and colour away from the GUI thread; a later showing of
    // exactly that word in that look uses the result. Nothing happens when it is already drawn or
    // being drawn.
    void prepare(const QString &text, const QFont &font, const QColor &colour, const QColor &background,
                 const Parts &parts);
    void prepare(const QString &text, const QFont &font, const QColor &colour,
                 const QColor &background = QColor())
    {
        prepare(text, font, colour, background, Parts());
    }

    // The picture of `text` as the label draws it on `widget` (at its resolution and pixel ratio),
    // centred on its background: the preview shows a word so, as the word window shows it.
    static QImage picture(const QString &text, const QFont &font, const QColor &colour,
                          const QColor &background, const Parts &parts, const QWidget *widget);

    // Pictures of the word drawn on the GUI thread, and drawn ahead of time and used.
    int renderCount() const { return m_renderCount; }
    int preparedCount() const { return m_preparedCount; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Look
    {
        QString text;
        QFont font;
        QColor colour;
        QColor background; // invalid: transparent
        QSize size;
        qreal ratio = 0;
        int alignment = 0;
        DrawnWord drawn;
        bool operator==(const Look &other) const;
    };
    Look currentLook() const;
    const QImage &picture();
    static QImage draw(const Look &look, const QString &fontDescription);
    void fitToText();
    // Lays the word out again for its text, font, colour and parts.
    void layOut();

    QColor m_background;
    Parts m_parts;
    DrawnWord m_drawn;
    Parts m_preparedParts;
    QImage m_picture;
    Look m_pictureLook;
    Look m_preparedLook;
    QFont m_preparedRequest;
    std::future<QImage> m_prepared;
    std::unique_ptr<QLabel> m_measure; // never shown: the size a text takes in a font
    int m_renderCount = 0;
    int m_preparedCount = 0;
};
