// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dates/DateValue.h"

#include <QString>

#include <cstdint>
#include <vector>

// A national public holiday of Italy (a "giorno festivo agli effetti
// civili"): its day, at midnight, and its Italian name.
struct Holiday
{
    TDateValue date = 0;
    QString name;
};

// The national public holidays of a year as the laws in force on each day
// make them, in date order; two feasts on the same day are two entries.
// Sundays are festive days as such and are listed only where a law names one
// (Easter Sunday is not). Nothing is listed before 1 June 1949, when the
// first of these laws came into force, nor for a year outside 1 to 9999.
// Local feasts (patron saints) are not national holidays.
std::vector<Holiday> HolidaysOf(std::int32_t year);

// The name of the holiday on a date's day (its time of day is ignored),
// several joined by ", ", or empty when the day is not a national holiday.
// The date must lie within the years 1 to 9999.
QString HolidayName(TDateValue date);
