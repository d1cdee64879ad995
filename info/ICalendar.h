// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QTimeZone>

// A year of Orvenda's calendar as an iCalendar object (RFC 5545) for a
// calendar program to import.
namespace ICalendar {

// A TEXT value escaped as RFC 5545, 3.3.11 asks: backslash, semicolon and
// comma preceded by a backslash, a line end written as "\n".
QString escapeText(const QString &text);

// One content line, UTF-8, folded as RFC 5545, 3.1 asks: no line longer than
// 75 octets, each continuation a CRLF and one blank; a fold never splits the
// octets of one character. No CRLF after the last piece.
QByteArray fold(const QByteArray &line);

// The year (1 to 9999) as one VCALENDAR, every line ended by CRLF, named
// "Orvenda <year>" and described in Italian (X-WR-CALNAME, X-WR-CALDESC):
//  - one all-day VEVENT per national holiday (HolidaysOf), DTSTART;VALUE=DATE
//    and the day after as the exclusive DTEND, CATEGORIES:Festa nazionale;
//  - one for Easter Sunday, CATEGORIES:Pasqua;
//  - one per quarter of the moon whose local date (in `zone`, to the minute
//    as orvenda-info --mese shows it) lies in the year, DTSTART in UTC,
//    CATEGORIES:Luna.
// Each UID is made of what the event is and its day, so a second export of
// the same year gives the same UIDs and an import replaces instead of
// doubling. DTSTAMP is one fixed moment, 1 January 2026 00:00 UTC, when the
// newest law behind the holidays came into force: the export is the same
// byte for byte from run to run.
QByteArray yearCalendar(int year, const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace ICalendar
