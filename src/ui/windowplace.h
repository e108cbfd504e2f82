// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class DisplaySettings;
class QWidget;

// Where the word window stands: its place, size, full screen and screen are kept in the display
// settings while it is on screen, and taken up once a run, before it first shows, on the screen it
// was on when that screen is still there (else the window system places it).
class WindowPlace : public QObject
{
    Q_OBJECT
public:
    WindowPlace(DisplaySettings &settings, QWidget *window);

    // Gives the window the place and size it had when it was last on screen; once a run, after
    // that the window keeps its own place and size between trainings.
    void restore();
    // Keeps the window's place, size, full screen and screen while it is on screen.
    void remember();

private:
    DisplaySettings &m_settings;
    QWidget *m_window;
    bool m_restored = false;
};
