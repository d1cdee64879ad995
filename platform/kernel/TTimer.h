// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/Events.h"

#include <QObject>
#include <QTimer>

// The timer component: while enabled, with an interval above 0 and a handler
// bound, it raises OnTimer every Interval milliseconds, with itself as the
// sender. Ticks arrive through the event loop, never in the middle of other
// work. The defaults are an interval of 1000 ms, enabled.
class TTimer : public QObject
{
    Q_OBJECT

public:
    explicit TTimer(QObject *owner = nullptr);

    unsigned interval() const { return m_interval; }
    void setInterval(unsigned msec);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    const TNotifyEvent &onTimer() const { return m_onTimer; }
    void setOnTimer(TNotifyEvent handler);

    // Whether ticks are being raised: enabled, interval above 0, handler bound.
    bool isRunning() const { return m_timer.isActive(); }

    // One tick: runs OnTimer through the application's guard, so a failure in
    // the handler is reported and the ticks go on.
    void timer();

private:
    void updateTimer();

    QTimer m_timer;
    unsigned m_interval{1000};
    bool m_enabled{true};
    TNotifyEvent m_onTimer;
};
