// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <functional>

class Texts;

// The program's QApplication, with its last guard: an exception that leaves an event handler (the
// memory ran out, or what the program never expects to happen did) is shown as an error over the
// active window, and the program goes on with the next event. Everything a user's action can run
// into comes back as an Outcome instead, and the window that acted tells it.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    // The texts in force, which such an error is told in; the built-in texts until this is set.
    void setTexts(std::function<const Texts &()> texts);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::function<const Texts &()> m_texts;
};
