// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <initializer_list>
#include <utility>

// Gives each control its short name, by which DESIGN.md and the tests find it.
inline void nameControls(std::initializer_list<std::pair<QObject *, const char *>> controls)
{
    for (const auto &[control, name] : controls) {
        control->setObjectName(QString::fromLatin1(name));
    }
}
