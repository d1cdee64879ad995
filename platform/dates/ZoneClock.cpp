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
    // The seconds taken off count back to the last whole minute of the
    // zone's clock. An offset changes on a whole minute of the clock it
    // brings in (Rome left its mean time at 00:00 on 1 November 1893), so
    // that count never reaches back across a change.
    const QDateTime later = at.toTimeZone(zone).addSecs(30);
    return later.addSecs(-later.time().second()).addMSecs(-later.time().msec());
}

} // namespace ZoneClock
