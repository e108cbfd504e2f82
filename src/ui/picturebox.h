#pragma once

#include <QImage>
#include <QWidget>

class QTimer;

// The picture control of the word window: draws its picture centred, scaled down with its
// proportions kept when the picture is larger than the control, never enlarged. Holds no picture
// at first.
//
// A picture shown from a file is read at the control's size in device pixels, and read again when
// that size has changed (the window grew, or moved to a screen of another density) and stayed so
// for a moment, so it fills the control and stays sharp without a reading at every step of a
// resize.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Shows the picture in the file at path. Returns false, and keeps the picture shown before,
    // when the file cannot be shown.
    bool showFile(const QString &path);
    // Shows a picture that has no file (the logo).
    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }
    // Where the picture is drawn inside the control.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize deviceSize() const;
    void readAgain();

    QImage m_picture;
    QString m_path;  // the file the picture was read from; empty for a picture without one
    QSize m_readFor; // the control's size in device pixels when it was read
    QTimer *m_settle;
};
