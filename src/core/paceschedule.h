// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// When the ticks of a steady pace fall due. Ticks are due on a fixed grid (start + n x interval),
// so the time a tick takes, or a late wake-up, never shifts the ticks after it and no drift adds
// up.
//
// A wake-up that comes late brings every tick that fell due since then: the caller moves its
// training on by all of them and draws once, so a word lasts as long on the clock as its ticks say,
// however the event loop or the machine delays single wake-ups. A stall longer than CatchUpLimit
// (the event loop held by a modal dialog, a machine that was suspended) is no delay to make up:
// its ticks are dropped, one tick comes, and the grid goes on after it.
//
// Times are plain nanosecond counts of one monotonic clock, handed in by the caller, so tests can
// step through time themselves.
class PaceSchedule
{
public:
    static constexpr qint64 CatchUpLimit = qint64(250) * 1000 * 1000;

    // Starts anew: the first tick falls due one interval after now, and the grid runs from the
    // moment it comes.
    void start(qint64 now, qint64 interval);

    // Called when woken at `now`: how many ticks are due, at least one when the deadline has
    // passed; the next deadline then lies after `now`. A wake-up before the deadline gives 0 and
    // changes nothing.
    int due(qint64 now);

    qint64 deadline() const { return m_deadline; }
    qint64 interval() const { return m_interval; }
    // Ticks dropped since the start because they fell due during a stall.
    qint64 dropped() const { return m_dropped; }

private:
    qint64 m_deadline = 0;
    qint64 m_interval = 1;
    qint64 m_dropped = 0;
    bool m_firstTick = true;
};
