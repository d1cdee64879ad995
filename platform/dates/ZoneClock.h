// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

// A time zone's clock as the texts read it: where its local days begin, and
// the minute at which an instant is shown.
namespace ZoneClock {

// The first moment of a local day. Where a clock change skips the day's
// midnight, the day begins at its first valid moment; where the zone skips
// the whole day (Pacific/Apia's 30 December 2011), at the moment the next
// day begins, so that the skipped day has no length and the day before it
// ends where the next begins.
QDateTime dayStart(QDate date, const QTimeZone &zone);

// The instant as the texts show it on the zone's clock: rounded to the
// nearest minute of that clock, in that zone. Rounded on the zone's clock,
// not on UTC's, so that a zone whose offset has seconds (Rome's mean time,
// +00:49:56, until 1893) shows the nearest minute too.
QDateTime minute(const QDateTime &at, const QTimeZone &zone);

} // namespace ZoneClock
