// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dates/DateValue.h"

#include <QString>

#include <cstdint>
#include <vector>

// A movable feast of the Roman rite as the Church in Italy keeps it: its day,
// at midnight, and its Italian name.
struct Feast
{
    TDateValue date = 0;
    QString name;
};

// The movable feasts of a year, in date order: Giovedì grasso, Martedì grasso,
// Mercoledì delle Ceneri, Domenica delle Palme, Venerdì santo, Ascensione,
// Pentecoste, Corpus Domini and Prima domenica di Avvento. Easter Sunday and
// Easter Monday are not among them: the one has its own line, the other is a
// national holiday (rules/Holidays.h). Ascension and Corpus Domini fall on
// Thursday until 1976 and on the Sunday after from 1977. Empty for a year
// outside 1 to 9999.
std::vector<Feast> MovableFeastsOf(std::int32_t year);

// The name of the movable feast on a date's day (its time of day is
// ignored), several joined by ", ", or empty. The date must lie within the
// years 1 to 9999.
QString MovableFeastName(TDateValue date);
