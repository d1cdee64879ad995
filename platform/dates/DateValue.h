// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>

// A date and time as days since 30 December 1899; the fraction is the time of
// day (0.5 is noon). Before that day the whole part counts back and the time of
// day is subtracted: -1.25 is 29 December 1899, 06:00.
using TDateValue = double;

struct DateParts
{
    int year = 0;    // [1, 9999]
    int month = 0;   // [1, 12]
    int day = 0;     // [1, 31]
};

struct TimeParts
{
    int hour = 0;    // [0, 23]
    int minute = 0;
    int second = 0;
    int msec = 0;    // [0, 999]
};

// Builds midnight of the given day. Throws PlatformError "Invalid argument to
// date encode" unless the year is 1 to 9999 and the day exists.
TDateValue encodeDate(int year, int month, int day);

// Builds a time of day on 30 December 1899 (the fraction alone). Throws when a
// field is out of range.
TDateValue encodeTime(int hour, int minute, int second, int msec);

// Joins a whole day and a time of day with the sign convention above.
TDateValue combineDateTime(TDateValue date, TDateValue time);

// Splits a value into its calendar day and its time of day, the time rounded to
// the nearest millisecond. The value must lie within the years 1 to 9999.
DateParts decodeDate(TDateValue value);
TimeParts decodeTime(TDateValue value);

// 1 = Sunday ... 7 = Saturday.
int dayOfWeek(TDateValue value);

// The whole part, cut toward zero.
std::int64_t wholeDays(TDateValue value);

// The civil day of a whole-day count, and back.
std::chrono::sys_days toSysDays(std::int64_t wholeDays);
std::int64_t fromSysDays(std::chrono::sys_days day);

// Days in the month; the month must be 1 to 12.
int daysInMonth(int year, int month);
