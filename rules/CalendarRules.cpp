// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/CalendarRules.h"

#include "rules/Computus.h"

TDateValue EasterDate(std::int32_t year)
{
    // Knuth's Algorithm E (The Art of Computer Programming, vol. 1, 1.3.2),
    // in C++'s own division: quotients cut toward zero, remainders take the
    // dividend's sign. Steps E1 to E3 and the epact of E5 are EpactOf().
    const std::int32_t g = year % 19 + 1;                 // golden number, [1, 19]
    std::int32_t e = EpactOf(year);                       // [0, 29]
    if ((e == 25 && g > 11) || e == 24)
        ++e;
    std::int32_t n = 44 - e;                              // paschal full moon, day n of March
    if (n < 21)
        n += 30;
    // E7, the Sunday after it, by its weekday rather than by E4's count.
    const TDateValue fullMoon = encodeDate(year, 3, 1) + (n - 1);
    return fullMoon + (8 - dayOfWeek(fullMoon));
}

bool IsLeap(std::uint16_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int32_t WeekOfYear(TDateValue date)
{
    const TDateValue january1 = encodeDate(decodeDate(date).year, 1, 1);
    const int days = DayOfYear(date) - 1;                                       // [0, 365]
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
