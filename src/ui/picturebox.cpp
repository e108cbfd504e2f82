// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturebox.h"

#include "core/pictureloader.h"

#include <QFuture>
#include <QPainter>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace {

// How long the size must stay before the picture is read again.
constexpr int SettleMs = 150;

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), m_settle(new QTimer(this))
{
    m_settle->setSingleShot(true);
    m_settle->setInterval(SettleMs);
    connect(m_settle, &QTimer::timeout, this, &PictureBox::readAgain);
}

QRect PictureBox::freeArea() const
{
    return m_freeArea.isNull() ? rect() : m_freeArea.intersected(rect());
}

void PictureBox::setFreeArea(const QRect &area)
{
    if (area == m_freeArea) {
        return;
    }
    m_freeArea = area;
    update();
    if (!m_path.isEmpty() || m_reading) {
        m_settle->start();
    }
}

QSize PictureBox::deviceSize() const
{
    return (QSizeF(freeArea().size()) * devicePixelRatioF()).toSize();
}

void PictureBox::showFile(const QString &path)
{
    // No path: no picture to read, and the one shown before stays.
    if (path.isEmpty()) {
        return;
    }
    m_newFile = true;
    startReading(path);
    update();
}

void PictureBox::startReading(const QString &path)
{
    const quint64 request = ++m_request;
    m_reading = true;
    m_readingPath = path;
    m_readFor = deviceSize();
    const QSize box = freeArea().size();
    const qreal ratio = devicePixelRatioF();
    auto promise = std::make_shared<QPromise<QImage>>();
    QFuture<QImage> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, path, box, ratio] {
        promise->addResult(PictureLoader::load(path, box, ratio));
        promise->finish();
    });
    // Delivered on this control's thread, and not at all once it is gone.
    future.then(this,
                [this, request, path](const QImage &picture) { finishReading(request, path, picture); });
}

void PictureBox::finishReading(quint64 request, const QString &path, const QImage &picture)
{
    if (request != m_request) {
        return; // asked for before another reading, or dropped
    }
    m_reading = false;
    m_newFile = false;
    if (!picture.isNull()) {
        m_picture = picture;
        m_path = path;
    }
    update();
    emit readingFinished(!picture.isNull());
}

void PictureBox::dropReading()
{
    if (m_reading) {
        ++m_request;
        m_reading = false;
        m_newFile = false;
        update();
    }
}

void PictureBox::setPicture(const QImage &picture)
{
    dropReading();
    m_picture = picture;
    m_path.clear();
    update();
}

QRect PictureBox::pictureRect() const
{
    if (m_picture.isNull()) {
        return QRect();
    }
    const QRect area = freeArea();
    QSize shown = m_picture.deviceIndependentSize().toSize();
    const bool larger = shown.width() > area.width() || shown.height() > area.height();
    // A picture from a file fills its area; one read for another size is drawn so until it is
    // read again.
    const bool smaller = shown.width() < area.width() && shown.height() < area.height();
    if (larger || (smaller && !m_path.isEmpty())) {
        shown = PictureLoader::fitted(shown, area.size());
    }
    return QRect(area.topLeft() +
                     QPoint((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2),
                 shown);
}

void PictureBox::readAgain()
{
    if (m_readFor == deviceSize()) {
        return;
    }
    if (m_reading) {
        // The reading under way is for the size before; a later one takes its place.
        startReading(m_readingPath);
    } else if (!m_path.isEmpty()) {
        // A file gone meanwhile leaves the picture as it was read.
        startReading(m_path);
    }
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_path.isEmpty() || m_reading) {
        m_settle->start();
    }
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // Shown on a screen of another density than it was read for.
    if ((!m_path.isEmpty() || m_reading) && m_readFor != deviceSize() && !m_settle->isActive()) {
        m_settle->start();
    }
    if (m_picture.isNull() || m_newFile) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), m_picture);
}
