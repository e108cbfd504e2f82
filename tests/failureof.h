// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/failure.h"
#include "core/outcome.h"
#include "core/texts.h"

#include <QString>

#include <functional>

// The text of the failure the action throws, or an empty text when it throws none.
inline QString failureOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Failure &failure) {
        return failure.text();
    }
    return QString();
}

// The text of a failed outcome in the built-in language, or an empty text when it did not fail.
inline QString failureOf(const Outcome &outcome)
{
    return outcome.failed() ? outcome.message().toString(TextTable::defaults()) : QString();
}

template<typename T> QString failureOf(const Result<T> &result)
{
    return failureOf(result.outcome());
}
