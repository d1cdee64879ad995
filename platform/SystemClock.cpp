#include "SystemClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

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
    using namespace std::chrono;
    // The standard library at hand has no time-zone database, so the C library
    // gives the local offset.
    const auto utc = time_point_cast<milliseconds>(system_clock::now());
    const std::time_t seconds = system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto msecOfSecond = (utc.time_since_epoch() % 1s).count();        // [0, 999]; after 1970
    const TDateValue date = encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return combineDateTime(date, encodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), int(msecOfSecond)));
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
