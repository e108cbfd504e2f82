// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

class QTimer;

// The picture control of the word window: draws its picture centred in the part of the control it
// may use (all of it, unless something covers the rest), with its proportions kept. A picture from a
// file fills that part as far as its shape allows, larger or smaller; a picture without a file (the
// logo) is only ever scaled down. Holds no picture at first.
//
// A picture from a file is read on a worker thread (a metafile's converter may take seconds), at
// the size it is drawn in device pixels, and read again when that size has changed (the window
// grew, moved to a screen of another density, or the part left free changed) and stayed so for a
// moment. The window keeps responding meanwhile; the latest request is the one that shows, and a
// result of an earlier or dropped request never does.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Starts reading the picture in the file at path; it shows once read. Until then nothing is
    // drawn; a file that cannot be shown brings back the picture shown before.
    void showFile(const QString &path);
    // Shows a picture that has no file (the logo); a reading under way is dropped.
    void setPicture(const QImage &picture);
    // Drops the reading under way, if any: its picture never shows.
    void dropReading();
    // Whether a picture is being read for this control.
    bool isReading() const { return m_reading; }
    const QImage &picture() const { return m_picture; }
    // The part of the control the picture may be drawn in, in its own coordinates; a null rectangle
    // for all of it.
    void setFreeArea(const QRect &area);
    QRect freeArea() const;
    // Where the picture is drawn inside the control.
    QRect pictureRect() const;

signals:
    // A reading ended and its picture shows (shown), or could not be read (the one before stays).
    void readingFinished(bool shown);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize deviceSize() const;
    void startReading(const QString &path);
    void finishReading(quint64 request, const QString &path, const QImage &picture);
    void readAgain();

    QImage m_picture;
    QString m_path;        // the file the picture shown was read from; empty for one without a file
    QString m_readingPath; // the file being read
    QSize m_readFor;       // the free area's size in device pixels when the picture was asked for
    QRect m_freeArea;      // null: the whole control
    quint64 m_request = 0; // the latest reading asked for; results of others are dropped
    bool m_reading = false;
    bool m_newFile = false; // the reading is of another file than the one shown: nothing shows meanwhile
    QTimer *m_settle;
};
