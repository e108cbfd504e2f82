// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "core/texts.h"
#include "ui/messages.h"

// Wraps Qt's event delivery in a catch-all, so an exception from a handler ends in a message
// instead of leaving the event loop.
Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

void Application::setTexts(std::function<const Texts &()> texts)
{
    m_texts = std::move(texts);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Calling an empty std::function would itself throw, hence the built-in texts until
        // setTexts has run.
        Messages::reportException(activeWindow(), m_texts ? m_texts() : TextTable::defaults());
    }
    return false;
}
