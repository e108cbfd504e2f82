#pragma once

#include <QtGlobal>

// When the ticks of a steady pace fall due. Ticks are due on a fixed grid (start + n x interval),
// so the time a tick takes, or a late wake-up, never shifts the ticks after it and no drift adds
// up. A tick is never made up: when a tick is late by a whole interval or more, the grid points
// that have passed are dropped, not repeated.
//
// Times are plain nanosecond counts of one monotonic clock, handed in by the caller, so tests can
// step through time themselves.
class PaceSchedule
{
public:
    // Starts the grid: the first tick falls due one interval after now.
    void start(qint64 now, qint64 interval);

    // Called when woken at `now`. Returns true when a tick is due; the next deadline then lies
    // after `now`. Returns false for a wake-up before the deadline, which changes nothing.
    bool due(qint64 now);

    qint64 deadline() const { return m_deadline; }
    qint64 interval() const { return m_interval; }
    // Grid points dropped because their tick would have come a whole interval or more too late.
    qint64 dropped() const { return m_dropped; }

private:
    qint64 m_deadline = 0;
    qint64 m_interval = 1;
    qint64 m_dropped = 0;
};
