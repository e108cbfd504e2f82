// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowplace.h"

#include "core/displaysettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

WindowPlace::WindowPlace(DisplaySettings &settings, QWidget *window)
    : QObject(window), m_settings(settings), m_window(window)
{
}

void WindowPlace::restore()
{
    if (m_restored) {
        return;
    }
    m_restored = true;
    const QSize size = m_settings.wordWindowSize();
    if (!size.isValid()) {
        return;
    }
    QScreen *remembered = nullptr;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == m_settings.wordWindowScreen()) {
            remembered = screen;
        }
    }
    QScreen *const on = remembered ? remembered : QGuiApplication::primaryScreen();
    m_window->resize(on ? size.boundedTo(on->availableGeometry().size()) : size);
    // A place on a screen that is gone, or that it no longer reaches, is left to the window system.
    // The place is that of the inside, which the frame's size, known only once the window system
    // has framed it, does not move.
    const std::optional<QPoint> place = m_settings.wordWindowPlace();
    const QRect inside(place.value_or(QPoint()), m_window->size());
    if (remembered && place && remembered->availableGeometry().intersects(inside)) {
        m_window->setScreen(remembered);
        m_window->setGeometry(inside);
    }
}

void WindowPlace::remember()
{
    if (!m_window->isVisible()) {
        return;
    }
    if (m_window->windowState() == Qt::WindowNoState) {
        m_settings.setWordWindowPlace(m_window->geometry().topLeft());
        m_settings.setWordWindowSize(m_window->size());
    }
    m_settings.setWordWindowFullScreen(m_window->isFullScreen());
    if (const QScreen *on = m_window->screen()) {
        m_settings.setWordWindowScreen(on->name());
    }
}
