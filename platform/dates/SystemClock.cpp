// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/SystemClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
#include <time.h>

namespace {

std::function<TDateValue()> &nowSource()
{
    static std::function<TDateValue()> source;
    return source;
}

std::function<void(int)> &pauseSink()
{
    static std::function<void(int)> sink;
    return sink;
}

TDateValue realNow()
{
    // The C library's clock and its local offset: std::chrono's system clock
    // counts nanoseconds in 64 bits, which runs out in the year 2262, and the
    // standard library at hand has no time-zone database.
    timespec utc{};
    clock_gettime(CLOCK_REALTIME, &utc);
    std::tm local{};
    localtime_r(&utc.tv_sec, &local);
    const TDateValue date = encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return combineDateTime(date, encodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                                            int(utc.tv_nsec / 1'000'000)));
}

} // namespace

namespace SystemClock {

TDateValue now()
{
    return nowSource() ? nowSource()() : realNow();
}

void pause(int msec)
{
    if (pauseSink())
        pauseSink()(msec);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(msec));
}

void setNowSource(std::function<TDateValue()> source)
{
    nowSource() = std::move(source);
}

void setPauseSink(std::function<void(int)> sink)
{
    pauseSink() = std::move(sink);
}

} // namespace SystemClock
