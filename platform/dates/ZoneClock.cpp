// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/ZoneClock.h"

namespace ZoneClock {

QDateTime dayStart(QDate date, const QTimeZone &zone)
{
    QDateTime start = date.startOfDay(zone);
    // No zone has skipped more than one day in a row; the bound only keeps
    // a broken zone from looping.
    for (int i = 0; i < 3 && !start.isValid(); ++i) {
        date = date.addDays(1);
        start = date.startOfDay(zone);
    }
    return start;
}

QDateTime minute(const QDateTime &at, const QTimeZone &zone)
{
    // Half a minute later on the zone's clock, cut back to its whole minute.
    // The offset is the one in force at that later instant, and it is read
    // once: a zone's offset far from the zone file's transitions is worked
    // out from its rule each time it is asked for. An offset changes on a
    // whole minute of the clock it brings in (Rome left its mean time at
    // 00:00 on 1 November 1893), so the cut never reaches back across a
    // change.
    const qint64 later = at.toMSecsSinceEpoch() + 30'000;
    const qint64 offset = zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(later, Qt::UTC)) * qint64(1000);
    const qint64 local = later + offset;
    const qint64 cut = local - ((local % 60'000) + 60'000) % 60'000;   // down, before 1970 too
    return QDateTime::fromMSecsSinceEpoch(cut - offset, zone);
}

} // namespace ZoneClock
