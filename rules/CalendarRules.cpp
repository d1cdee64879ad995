// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/CalendarRules.h"

#include "rules/Computus.h"

TDateValue EasterDate(std::int32_t year)
{
    // Knuth's Algorithm E (The Art of Computer Programming, vol. 1, 1.3.2),
    // in C++'s own division: quotients cut toward zero, remainders take the
    // dividend's sign. The epact of steps E1 to E3 and E5 is EpactOf(),
    // which the year's computus shows too.
    const std::int32_t g = year % 19 + 1;                 // golden number, [1, 19]
    const std::int32_t c = year / 100 + 1;                // century
    const std::int32_t x = (3 * c) / 4 - 12;              // years like 1700 that drop a leap day
    const std::int32_t d = (5 * year) / 4 - x - 10;       // March ((-d) mod 7) is a Sunday
    std::int32_t e = EpactOf(year);                       // [0, 29]
    if ((e == 25 && g > 11) || e == 24)
        ++e;
    std::int32_t n = 44 - e;                              // paschal full moon, day n of March
    if (n < 21)
        n += 30;
    n = n + 7 - (d + n) % 7;                              // the Sunday after it
    return n > 31 ? encodeDate(year, 4, n - 31) : encodeDate(year, 3, n);
}

bool IsLeap(std::uint16_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int32_t WeekOfYear(TDateValue date)
{
    const TDateValue january1 = encodeDate(decodeDate(date).year, 1, 1);
    const std::int64_t days = wholeDays(date) - wholeDays(january1);            // [0, 365]
    const auto week = static_cast<std::int32_t>((days + WeekStartOffset[dayOfWeek(january1)]) / 7);  // [0, 53]
    return week < 1 || week > 52 ? 1 : week;
}

int DayOfYear(TDateValue date)
{
    const TDateValue january1 = encodeDate(decodeDate(date).year, 1, 1);
    return static_cast<int>(wholeDays(date) - wholeDays(january1)) + 1;       // [1, 366]
}

int DaysLeftInYear(TDateValue date)
{
    const int year = decodeDate(date).year;
    return (IsLeap(std::uint16_t(year)) ? 366 : 365) - DayOfYear(date);      // [0, 365]
}
