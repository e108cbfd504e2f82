// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/wording.h"

#include <QtGlobal>

#include <utility>

// What came of something the user asked for (saving a list, importing or exporting a word list,
// saving a translation, writing the practice log or the settings, opening the word data file):
// done; done with something to tell, such as a list longer than a training uses; or failed, with
// the message that names the file and the reason. The core shows nothing: the window that acted
// tells it over itself (Messages::tell), in the language in force then.
class [[nodiscard]] Outcome
{
public:
    // Done, with nothing to tell.
    Outcome() = default;
    // Done; the message, when there is one, is told as a warning.
    static Outcome warning(const Wording &message) { return Outcome(message, false); }
    // Not done, for the reason the message gives.
    static Outcome failure(const Wording &message)
    {
        Q_ASSERT(!message.isEmpty());
        return Outcome(message, true);
    }

    bool failed() const { return m_failed; }
    // Done, with nothing to tell.
    bool isEmpty() const { return !m_failed && m_message.isEmpty(); }
    // The warning or the reason of the failure; empty when there is nothing to tell.
    const Wording &message() const { return m_message; }

private:
    Outcome(const Wording &message, bool failed) : m_message(message), m_failed(failed) {}

    Wording m_message;
    bool m_failed = false;
};

// What something the user asked for gave (the words of an imported file, the records of the
// practice log), or the failure that kept it from being had.
template<typename T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_value(std::move(value)) {} // implicit: a function returns its value
    Result(Outcome failure) : m_outcome(std::move(failure)) { Q_ASSERT(m_outcome.failed()); }

    bool failed() const { return m_outcome.failed(); }
    // Empty, or the failure.
    const Outcome &outcome() const { return m_outcome; }
    // The value; a value-initialised T after a failure.
    const T &value() const & { return m_value; }
    T value() && { return std::move(m_value); }

private:
    T m_value{};
    Outcome m_outcome;
};
