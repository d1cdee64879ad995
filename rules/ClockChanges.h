// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <optional>
#include <vector>

// A change of a zone's offset from UTC.
struct ClockChange
{
    QDateTime at;                  // the instant, UTC
    int offsetBefore = 0;          // seconds east of UTC before it
    int offsetAfter = 0;           // and after
    bool daylightAfter = false;    // the zone's data marks the time after it as daylight-saving time
    bool daylightBefore = false;   // and the time before it
};

// The changes of a zone's offset from UTC (QTimeZone::transitions) whose
// local date, read in the offset before the change, falls in the year, in
// time order; only those where the offset actually changes, not those of a
// name or a daylight flag alone. Empty for a zone without them, or an
// invalid one. Any year the zone's data covers.
std::vector<ClockChange> ClockChangesOf(std::int32_t year, const QTimeZone &zone);

// The change whose local date, read as above, is the given day, if any (the
// first if there were two).
std::optional<ClockChange> ClockChangeOn(QDate date, const QTimeZone &zone);

// The change in words, the day and month named in the locale's language:
// "Inizia l'ora legale: domenica 29 marzo, le 02:00 diventano le 03:00",
// "Finisce l'ora legale: domenica 25 ottobre, le 03:00 diventano le 02:00",
// "Cambia l'ora: ..." for a change that neither begins nor ends daylight-saving
// time (a zone moving its standard offset). The day and the clock times are
// those before the change, and the new clock's day follows when it is
// another ("Cambia l'ora: venerdì 30 dicembre, le 00:00 diventano le 00:00
// di sabato 31 dicembre"); the times show their seconds when they have any.
// A change between daylight and standard time that puts the clock forward
// begins summer time, one that puts it back ends it, whichever of the two the
// zone's data calls daylight time: Europe/Dublin marks its winter time
// (GMT, a negative saving), not its summer time, as daylight time.
QString ClockChangeText(const ClockChange &change, const QLocale &locale);
