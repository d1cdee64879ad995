// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dates/DateValue.h"

#include <array>
#include <cstdint>

// 7 plus the days from the Monday of 1 January's week to 1 January, less 7 when
// 1 January is a Friday, Saturday or Sunday; indexed by its weekday, 1 = Sunday.
// Week 1 is thus the Monday-to-Sunday week holding the year's first Thursday.
inline constexpr std::array<std::uint8_t, 8> WeekStartOffset{0, 6, 7, 8, 9, 10, 4, 5};

// Easter Sunday of a Gregorian year, at midnight. The year must be 1 to 9999;
// any other throws the date-encode error.
TDateValue EasterDate(std::int32_t year);

// The Gregorian leap-year rule.
bool IsLeap(std::uint16_t year);

// The week of the year of a whole-day date: ISO 8601 weeks counted within the
// date's own calendar year, the ISO weeks 53 and those of the year before
// folded to 1. Always 1 to 52.
std::int32_t WeekOfYear(TDateValue date);

// The day's number within its year, 1 January being 1: 1 to 366. The date
// must lie within the years 1 to 9999; its time of day does not count.
int DayOfYear(TDateValue date);

// The days after this one until 31 December of its year: 0 on 31 December.
// The date as for DayOfYear().
int DaysLeftInYear(TDateValue date);
