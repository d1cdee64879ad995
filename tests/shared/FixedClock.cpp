// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/FixedClock.h"

#include "dates/SystemClock.h"

FixedClock::FixedClock(TDateValue now)
    : m_now(now)
{
    SystemClock::setNowSource([this] { return m_now; });
}

FixedClock::~FixedClock()
{
    SystemClock::setNowSource({});
}
