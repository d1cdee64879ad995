// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dates/DateValue.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The names a year's list (HolidaysOf, MovableFeastsOf: entries with a date
// at midnight and a name) gives a date's day, its time of day ignored,
// joined by ", "; empty when the list has none. The date must lie within the
// years 1 to 9999.
template <typename Entry>
QString NamesOnDay(TDateValue date, std::vector<Entry> (*listOf)(std::int32_t year))
{
    const DateParts parts = decodeDate(date);
    const TDateValue day = encodeDate(parts.year, parts.month, parts.day);
    QStringList names;
    for (const Entry &entry : listOf(parts.year)) {
        if (entry.date == day)
            names.append(entry.name);
    }
    return names.join(QStringLiteral(", "));
}
