// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paceschedule.h"

#include <algorithm>

void PaceSchedule::start(qint64 now, qint64 interval)
{
    // At least 1, as due() divides by it.
    m_interval = std::max<qint64>(interval, 1);
    m_deadline = now + m_interval;
    m_dropped = 0;
    m_firstTick = true;
}

int PaceSchedule::due(qint64 now)
{
    if (now < m_deadline) {
        return 0;
    }
    if (m_firstTick) {
        m_firstTick = false;
        m_deadline = now + m_interval;
        return 1;
    }
    const qint64 late = now - m_deadline;
    // With an interval of 100 and 250 late, 3 ticks are due and the deadline moves 300, to 50
    // after now.
    const qint64 count = late / m_interval + 1;
    m_deadline += count * m_interval;
    if (late > CatchUpLimit) {
        // The one tick returned is not counted as dropped.
        m_dropped += count - 1;
        return 1;
    }
    return int(count);
}
