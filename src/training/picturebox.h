#pragma once

#include <QImage>
#include <QWidget>

// The picture control of the word window: draws its picture centred, scaled down with its
// proportions kept when the picture is larger than the control, never enlarged. Holds no picture
// at first.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }
    // Where the picture is drawn inside the control.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
