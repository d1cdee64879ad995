// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/DateForms.h"

#include "base/PlatformError.h"

#include <QDate>
#include <QTime>

namespace {

QDate toQDate(TDateValue value)
{
    const DateParts d = decodeDate(value);
    return QDate(d.year, d.month, d.day);
}

// CLDR's short forms often carry a two-digit year, which cannot tell the years
// 1 to 9999 apart: every run of 'y' becomes "yyyy". The forms are worked out
// at every start, so plain loops do it here and below: a regular expression
// is compiled at its first use, which costs more than all the rest.
QString withFullYear(const QString &format)
{
    QString out;
    out.reserve(format.size() + 2);
    for (qsizetype i = 0; i < format.size();) {
        if (format[i] != u'y') {
            out += format[i++];
            continue;
        }
        while (i < format.size() && format[i] == u'y')
            ++i;
        out += QStringLiteral("yyyy");
    }
    return out;
}

// What may frame a time form at either end: a comma or an ASCII blank (tab to
// carriage return, and space); simplified() trims any other blank after.
bool isFraming(QChar c)
{
    return c == u' ' || c == u',' || (c >= u'\t' && c <= u'\r');
}

// The long time form without its time-zone name ('t' outside quotes) and
// without what only framed it: empty brackets, and blanks and commas left at
// either end ("h:mm:ss a, t", "Bh:mm:ss [t]"). CLDR's flexible day period 'B',
// which QLocale does not know and would print as a bare letter, becomes
// QLocale's AM/PM marker: with it 'h' counts 1 to 12 as the locale means.
QString withoutZone(const QString &format)
{
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted)
            out += c;
        else if (c == u'B')
            out += QStringLiteral("AP");
        else if (c != u't')
            out += c;
    }
    out.replace(QStringLiteral("()"), QString());
    out.replace(QStringLiteral("[]"), QString());
    qsizetype end = out.size();
    while (end > 0 && isFraming(out[end - 1]))
        --end;
    qsizetype start = 0;
    while (start < end && isFraming(out[start]))
        ++start;
    return out.sliced(start, end - start).simplified();
}

// The locale's short date with a four-digit year, or the ISO 8601 form when it
// would not read back as day, month and year (the C locale writes the month's
// name).
QString numericDateForm(const QLocale &locale)
{
    const QString format = withFullYear(locale.dateFormat(QLocale::ShortFormat));
    return DateTimeParser::isNumericDate(format) ? format : QStringLiteral("yyyy-MM-dd");
}

QString clockTimeForm(const QLocale &locale)
{
    const QString format = withoutZone(locale.timeFormat(QLocale::LongFormat));
    return DateTimeParser::isClockTime(format) ? format : QStringLiteral("HH:mm:ss");
}

DateForms &instance()
{
    static DateForms forms{QLocale::system()};
    return forms;
}

} // namespace

DateForms::DateForms(const QLocale &locale)
    : m_locale(locale)
    , m_shortDate(numericDateForm(locale))
    , m_longDate(withFullYear(locale.dateFormat(QLocale::LongFormat)))
    , m_time(clockTimeForm(locale))
    , m_dateReader(locale, m_shortDate)
    , m_dateTimeReader(locale, m_shortDate + u' ' + m_time)
    , m_timeReader(locale, m_time)
{
}

const DateForms &DateForms::current()
{
    return instance();
}

void DateForms::setCurrent(const QLocale &locale)
{
    instance() = DateForms(locale);
}

QString DateForms::shortDate(TDateValue value) const
{
    return m_locale.toString(toQDate(value), m_shortDate);
}

QString DateForms::longDate(TDateValue value) const
{
    return m_locale.toString(toQDate(value), m_longDate);
}

QString DateForms::dateTime(TDateValue value) const
{
    const TimeParts t = decodeTime(value);
    if (t.hour == 0 && t.minute == 0 && t.second == 0)
        return shortDate(value);
    return shortDate(value) + u' ' + m_locale.toString(QTime(t.hour, t.minute, t.second, t.msec), m_time);
}

TDateValue DateForms::parseDateTime(const QString &text) const
{
    const QString s = text.trimmed();
    for (const DateTimeParser *reader : {&m_dateReader, &m_dateTimeReader, &m_timeReader}) {
        if (const auto value = reader->parse(s))
            return *value;
    }
    throw PlatformError(QStringLiteral("'%1' is not a valid date and time").arg(text).toStdString());
}

QString DateForms::shortDayName(int weekday) const
{
    // QLocale counts 1 = Monday ... 7 = Sunday.
    return m_locale.dayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat);
}

QString DateForms::dayName(int weekday) const
{
    return m_locale.dayName(weekday == 0 ? 7 : weekday, QLocale::LongFormat);
}
