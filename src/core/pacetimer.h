// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/paceschedule.h"

#include <QObject>

class QSocketNotifier;
class QTimer;

// The training's tick timer: a timer with the QTimer calls the program uses (setInterval,
// interval, start, stop, isActive, timeout) that keeps its pace at intervals down to 1 ms.
//
// A plain QTimer re-arms from the end of each tick and rounds every wait up to whole
// milliseconds, so short intervals run slow. This timer schedules against deadlines on a fixed
// grid (PaceSchedule) and, on Linux, waits for them with a kernel timer whose expiry wakes the
// event loop through a socket notifier, to the microsecond. Ticks still run on the GUI thread
// between other events. When a wake-up comes so late that several ticks have fallen due, one
// timeout() says how many: the training moves on by all of them and draws once, so it keeps the
// pace of the clock. timeout() is never emitted again while a slot connected to it still runs.
class PaceTimer : public QObject
{
    Q_OBJECT
public:
    enum class Backend
    {
        Automatic,  // the kernel timer where there is one, else a QTimer
        PlainTimer, // a precise QTimer armed for each deadline, to the millisecond
    };

    explicit PaceTimer(QObject *parent = nullptr);
    PaceTimer(Backend backend, QObject *parent);
    ~PaceTimer() override;

    // Changing the interval of a running timer starts the wait for the next tick again from zero;
    // setting the interval it already has changes nothing.
    void setInterval(int msec);
    int interval() const { return int((m_intervalNs + 500000) / 1000000); }
    // The same in nanoseconds, for paces that are no whole number of milliseconds (a word time of
    // 0.2 s is 75 ticks of 2.67 ms).
    void setIntervalNs(qint64 nsec);
    qint64 intervalNs() const { return m_intervalNs; }
    void start();
    void stop();
    bool isActive() const { return m_active; }

    bool usesKernelTimer() const { return m_fd >= 0; }
    // Ticks dropped since the last start because they fell due during a stall of the event loop
    // (longer than PaceSchedule::CatchUpLimit).
    qint64 droppedTicks() const { return m_schedule.dropped(); }
    // When the next tick falls due, on the clock of now(); meaningful while active.
    qint64 nextDeadline() const { return m_schedule.deadline(); }

    // The clock the deadlines are kept on, in nanoseconds.
    static qint64 now();

signals:
    // `ticks` ticks have fallen due since the last timeout(), one as a rule.
    void timeout(int ticks);

private:
    void arm();
    void disarm();
    void wake();

    PaceSchedule m_schedule;
    qint64 m_intervalNs = 0;
    bool m_active = false;
    bool m_emitting = false;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_plain = nullptr;
};
