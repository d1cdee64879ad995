// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dates/DateValue.h"

// The system clock held at a moment the test chooses, for as long as this
// lives: SystemClock::now() answers that moment, and the real clock is back
// when it ends. Nothing else of the outside is touched.
class FixedClock
{
public:
    explicit FixedClock(TDateValue now = 0);
    ~FixedClock();

    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;

    TDateValue now() const { return m_now; }
    // SystemClock::now() answers this moment from here on.
    void setNow(TDateValue now) { m_now = now; }

private:
    TDateValue m_now;
};
