// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "wording.h"

#include <QObject>
#include <QString>

// A voice that says words: the program's speech engine behind a small interface, so that what is
// said and when is decided and tested without one. Saying never waits: say() hands the text over
// and returns, and what the voice does later comes back as signals.
class Speaker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~Speaker() override = default;

    // Whether the voice can speak at all (an engine with a voice for the words' language); when
    // not, problem() says what to install.
    virtual bool isAvailable() const = 0;
    virtual Wording problem() const = 0;
    // Whether the voice is still being started: not yet available, but no problem either.
    virtual bool isStarting() const { return false; }

    // Says `text`, cutting off what is being said.
    virtual void say(const QString &text) = 0;
    // Stops saying anything at once.
    virtual void silence() = 0;

signals:
    // The voice failed while it spoke (the engine went away, the voice could not be loaded).
    void failed(const Wording &problem);
    // isAvailable(), isStarting() or problem() changed.
    void availabilityChanged();
};
