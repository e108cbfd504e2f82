#include "picturebox.h"

#include "core/pictureloader.h"

#include <QPainter>
#include <QTimer>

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

QSize PictureBox::deviceSize() const
{
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

bool PictureBox::showFile(const QString &path)
{
    const QImage picture = PictureLoader::load(path, size(), devicePixelRatioF());
    if (picture.isNull()) {
        return false;
    }
    m_picture = picture;
    m_path = path;
    m_readFor = deviceSize();
    update();
    return true;
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_path.clear();
    update();
}

QRect PictureBox::pictureRect() const
{
    if (m_picture.isNull()) {
        return QRect();
    }
    QSize shown = m_picture.deviceIndependentSize().toSize();
    if (shown.width() > width() || shown.height() > height()) {
        shown = shown.scaled(size(), Qt::KeepAspectRatio);
    }
    return QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

void PictureBox::readAgain()
{
    if (m_path.isEmpty() || m_readFor == deviceSize()) {
        return;
    }
    // A file gone meanwhile leaves the picture as it was read.
    const QImage picture = PictureLoader::load(m_path, size(), devicePixelRatioF());
    m_readFor = deviceSize();
    if (!picture.isNull()) {
        m_picture = picture;
        update();
    }
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_path.isEmpty()) {
        m_settle->start();
    }
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // Shown on a screen of another density than it was read for.
    if (!m_path.isEmpty() && m_readFor != deviceSize() && !m_settle->isActive()) {
        m_settle->start();
    }
    if (m_picture.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), m_picture);
}
