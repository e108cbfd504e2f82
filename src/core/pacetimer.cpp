// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pacetimer.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <ctime>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace {

constexpr qint64 NsPerMs = 1000000;

} // namespace

PaceTimer::PaceTimer(QObject *parent) : PaceTimer(Backend::Automatic, parent) {}

PaceTimer::PaceTimer(Backend backend, QObject *parent) : QObject(parent)
{
#ifdef Q_OS_LINUX
    if (backend == Backend::Automatic) {
        m_fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    }
#else
    Q_UNUSED(backend);
#endif
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &PaceTimer::wake);
    } else {
        m_plain = new QTimer(this);
        m_plain->setSingleShot(true);
        m_plain->setTimerType(Qt::PreciseTimer);
        connect(m_plain, &QTimer::timeout, this, &PaceTimer::wake);
    }
}

PaceTimer::~PaceTimer()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        delete m_notifier; // before the descriptor it watches goes
        ::close(m_fd);
    }
#endif
}

qint64 PaceTimer::now()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void PaceTimer::setInterval(int msec)
{
    setIntervalNs(qint64(msec) * NsPerMs);
}

void PaceTimer::setIntervalNs(qint64 nsec)
{
    nsec = std::max<qint64>(nsec, 0);
    if (nsec == m_intervalNs) {
        return;
    }
    m_intervalNs = nsec;
    if (m_active) {
        start();
    }
}

void PaceTimer::start()
{
    m_active = true;
    // A zero interval ticks as fast as 1 ms; the training never asks for less.
    m_schedule = PaceSchedule();
    m_schedule.start(now(), m_intervalNs > 0 ? m_intervalNs : NsPerMs);
    arm();
}

void PaceTimer::stop()
{
    m_active = false;
    disarm();
}

void PaceTimer::arm()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        itimerspec due{};
        due.it_value.tv_sec = time_t(m_schedule.deadline() / 1000000000);
        due.it_value.tv_nsec = long(m_schedule.deadline() % 1000000000);
        ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &due, nullptr);
        return;
    }
#endif
    // Rounded up, so the wake-up never comes before the deadline.
    const qint64 wait = std::max<qint64>(m_schedule.deadline() - now(), 0);
    m_plain->start(int((wait + NsPerMs - 1) / NsPerMs));
}

void PaceTimer::disarm()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        const itimerspec off{};
        ::timerfd_settime(m_fd, 0, &off, nullptr);
        quint64 expirations = 0;
        while (::read(m_fd, &expirations, sizeof expirations) < 0 && errno == EINTR) {
        }
        return;
    }
#endif
    m_plain->stop();
}

void PaceTimer::wake()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        // Only whether the deadline has passed matters; how often is the schedule's business.
        quint64 expirations = 0;
        while (::read(m_fd, &expirations, sizeof expirations) < 0 && errno == EINTR) {
        }
    }
#endif
    if (!m_active || m_emitting) {
        return; // re-armed when the running tick returns
    }
    const int ticks = m_schedule.due(now());
    arm();
    if (ticks == 0) {
        return;
    }

    // A slot may open a nested event loop (a message box); no tick runs inside a tick.
    const QPointer<PaceTimer> self(this);
    m_emitting = true;
    if (m_notifier) {
        m_notifier->setEnabled(false);
    }
    emit timeout(ticks);
    if (!self) {
        return;
    }
    m_emitting = false;
    if (m_notifier) {
        m_notifier->setEnabled(true);
    } else if (m_active && !m_plain->isActive()) {
        arm();
    }
}
