// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/TTimer.h"

#include "kernel/Guard.h"

#include <algorithm>
#include <limits>

TTimer::TTimer(QObject *owner)
    : QObject(owner)
{
    // A coarse timer may fire up to 5 % early or late; a clock reading the
    // time once a second would then skip or repeat seconds more often.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TTimer::timer);
}

void TTimer::setInterval(unsigned msec)
{
    m_interval = msec;
    updateTimer();
}

void TTimer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    updateTimer();
}

void TTimer::setOnTimer(TNotifyEvent handler)
{
    m_onTimer = std::move(handler);
    updateTimer();
}

void TTimer::timer()
{
    if (m_onTimer)
        Guard::run([this] { m_onTimer(this); });
}

// Every change restarts the count from now, as a fresh system timer would.
void TTimer::updateTimer()
{
    m_timer.stop();
    if (m_enabled && m_interval > 0 && m_onTimer) {
        const unsigned longest = std::numeric_limits<int>::max();
        m_timer.start(int(std::min(m_interval, longest)));
    }
}
