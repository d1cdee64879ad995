// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/DateValue.h"

#include "base/PlatformError.h"

#include <cmath>

using namespace std::chrono;

namespace {

// Converts between calendar dates, clock times and one double that counts days from this epoch.
// Decoding goes through split(), which yields an integer day and milliseconds, and then through
// std::chrono's calendar. Encoding checks its fields first, throws PlatformError on a bad one, and
// builds date and time separately for combineDateTime() to join.
constexpr sys_days kEpoch = sys_days{1899y / December / 30};
constexpr std::int64_t kMsecsPerDay = 86'400'000;

struct Split
{
    std::int64_t day;   // whole days from the epoch
    std::int64_t msec;  // [0, 86'399'999]
};

// The day and the time of day, with a time that rounds up to midnight carried
// into the next calendar day.
Split split(TDateValue value)
{
    const double whole = std::trunc(value);
    // The fraction's sign is dropped because time runs forward even before the epoch: -1.25 gives
    // day -1 and 21'600'000 ms, 06:00.
    Split s{static_cast<std::int64_t>(whole), std::llround(std::fabs(value - whole) * kMsecsPerDay)};
    if (s.msec == kMsecsPerDay) {
        s.msec = 0;
        ++s.day;
    }
    return s;
}

} // namespace

sys_days toSysDays(std::int64_t wholeDays)
{
    return kEpoch + days{wholeDays};
}

std::int64_t fromSysDays(sys_days day)
{
    return (day - kEpoch).count();
}

int daysInMonth(int year, int month)
{
    const year_month_day_last last{std::chrono::year{year} / std::chrono::month(unsigned(month)) / std::chrono::last};
    return static_cast<int>(unsigned(last.day()));
}

TDateValue encodeDate(int year, int month, int day)
{
    // The month is tested before daysInMonth() runs, which needs it to be 1 to 12.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        throw PlatformError(kInvalidDateEncode);
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month(unsigned(month)), std::chrono::day(unsigned(day))};
    return static_cast<TDateValue>(fromSysDays(sys_days{ymd}));
}

TDateValue encodeTime(int hour, int minute, int second, int msec)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
        throw PlatformError("Invalid argument to time encode");
    const std::int64_t ms = ((std::int64_t(hour) * 60 + minute) * 60 + second) * 1000 + msec;
    return static_cast<TDateValue>(ms) / kMsecsPerDay;
}

TDateValue combineDateTime(TDateValue date, TDateValue time)
{
    // For day -1 at 06:00 this gives -1.25; adding would give -0.75, which split() reads as day 0,
    // 18:00.
    return date < 0 ? date - time : date + time;
}

DateParts decodeDate(TDateValue value)
{
    const year_month_day ymd{toSysDays(split(value).day)};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

TimeParts decodeTime(TDateValue value)
{
    std::int64_t ms = split(value).msec;
    TimeParts t;
    t.msec = int(ms % 1000);
    ms /= 1000;
    t.second = int(ms % 60);
    ms /= 60;
    t.minute = int(ms % 60);
    t.hour = int(ms / 60);
    return t;
}

int dayOfWeek(TDateValue value)
{
    // c_encoding() counts from 0 = Sunday, as DateForms::dayName() does, so this result is one
    // higher than that method expects.
    return int(weekday{toSysDays(split(value).day)}.c_encoding()) + 1;
}

std::int64_t wholeDays(TDateValue value)
{
    // Unlike split(), this does not carry a time that rounds up to midnight, so just before
    // midnight it can differ from decodeDate()'s day.
    return static_cast<std::int64_t>(std::trunc(value));
}
