/*
 * Moves the deadline by whole intervals, never to a point counted from the wake-up time, which
 * keeps it on the grid.
 */
#include "paceschedule.h"

#include <algorithm>

void PaceSchedule::start(qint64 now, qint64 interval)
{
    // At least 1, because due() divides by the interval.
    m_interval = std::max<qint64>(interval, 1);
    m_deadline = now + m_interval;
}

bool PaceSchedule::due(qint64 now)
{
    if (now < m_deadline) {
        return false;
    }
    m_deadline += m_interval;
    if (m_deadline <= now) {
        // With interval 10, deadline 100 and now 135, the deadline is first 110; passed is 25 / 10
        // + 1 = 3, giving 140.
        const qint64 passed = (now - m_deadline) / m_interval + 1;
        m_dropped += passed;
        m_deadline += passed * m_interval;
    }
    return true;
}
