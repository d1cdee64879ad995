// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dates/DateTimeParser.h"
#include "dates/DateValue.h"

#include <QLocale>
#include <QString>

// The text forms of a date, after one locale: the short date (numeric, always a
// four-digit year), the long date (names written out) and the date-time text
// (short date, a blank and the time with seconds, the time left out at
// midnight), with the parse that reads the date-time text back. A locale whose
// short date is not numeric falls back to "yyyy-MM-dd", one whose time form
// cannot be read back to the second to "HH:mm:ss".
class DateForms
{
public:
    explicit DateForms(const QLocale &locale);

    // The forms of the user's locale, read once at start-up.
    static const DateForms &current();
    // Tests and start-up put another locale in place.
    static void setCurrent(const QLocale &locale);

    const QLocale &locale() const { return m_locale; }
    const QString &timeFormat() const { return m_time; }

    QString shortDate(TDateValue value) const;
    QString longDate(TDateValue value) const;
    QString dateTime(TDateValue value) const;

    // Reads a date, a date with a time, or a time alone (on 30 December 1899),
    // in the short date and time forms, blanks around the text ignored; every
    // text dateTime() writes reads back to the whole second. Throws
    // PlatformError "'<text>' is not a valid date and time" otherwise.
    TDateValue parseDateTime(const QString &text) const;

    // The abbreviated name of a weekday, 0 = Sunday ... 6 = Saturday.
    QString shortDayName(int weekday) const;
    // The full name of a weekday, numbered as above.
    QString dayName(int weekday) const;

private:
    QLocale m_locale;
    QString m_shortDate;
    QString m_longDate;
    QString m_time;
    DateTimeParser m_dateReader;
    DateTimeParser m_dateTimeReader;
    DateTimeParser m_timeReader;
};
