#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>

// The flashed word: a label that sizes itself to its text and font, as any label, and that screen
// readers read like any label, but that draws its text only once per change of text, font or
// colour. Large bold words are expensive to draw (Qt caches no glyphs that large), and a moving
// word is painted at every tick; the label keeps the drawn word as a picture and only moves it.
class WordLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WordLabel(const QString &text, QWidget *parent = nullptr);

    // Sets the text and at once takes the size the text needs in the label's font.
    void setWordText(const QString &text);
    // Sets the look of the word; the size follows at once when the font changes it.
    void setWordLook(const QFont &font, const QColor &colour);

    // How often the word has been drawn into its picture (the picture is reused otherwise).
    int renderCount() const { return m_renderCount; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToText();
    const QPixmap &picture();

    QPixmap m_picture;
    QString m_pictureText;
    QFont m_pictureFont;
    QColor m_pictureColour;
    QSize m_pictureSize;
    qreal m_pictureRatio = 0;
    bool m_pictureEnabled = true;
    int m_renderCount = 0;
};
