// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>

// What every benchmark prints beside its table.
namespace Bench {

// The machine's load average over the last minute, from /proc/loadavg; -1 where it cannot be read.
// A table taken under load says so.
inline double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    return file.readAll().split(' ').value(0).toDouble();
}

} // namespace Bench
