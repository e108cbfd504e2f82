#pragma once

#include "core/failure.h"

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
