#include "DateForms.h"

#include "PlatformError.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <optional>

namespace {


QDate toQDate(TDateValue value)
{
    const DateParts d = decodeDate(value);
    return QDate(d.year, d.month, d.day);
}

// CLDR's short forms often carry a two-digit year, which cannot tell the years
// 1 to 9999 apart: every run of 'y' becomes "yyyy".
QString withFullYear(QString format)
{
    static const QRegularExpression years(QStringLiteral("y+"));
    return format.replace(years, QStringLiteral("yyyy"));
}

// The long time form without its time-zone name ('t' outside quotes), and
// without the blanks or brackets that only framed it.
QString withoutZone(const QString &format)
{
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            out += c;
    }
    out.replace(QStringLiteral("()"), QString());
    return out.simplified();
}

std::optional<QTime> parseTime(const QLocale &locale, const QString &text, const QString &format)
{
    const QTime t = locale.toTime(text, format);
    return t.isValid() ? std::optional(t) : std::nullopt;
}

std::optional<QDate> parseDate(const QLocale &locale, const QString &text, const QString &format)
{
    const QDate d = locale.toDate(text, format);
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        return std::nullopt;
    return d;
}

TDateValue fromParts(QDate date, QTime time)
{
    const TDateValue day = encodeDate(date.year(), date.month(), date.day());
    return combineDateTime(day, encodeTime(time.hour(), time.minute(), time.second(), time.msec()));
}

DateForms &instance()
{
    static DateForms forms{QLocale::system()};
    return forms;
}

} // namespace

DateForms::DateForms(const QLocale &locale)
    : m_locale(locale)
    , m_shortDate(withFullYear(locale.dateFormat(QLocale::ShortFormat)))
    , m_longDate(withFullYear(locale.dateFormat(QLocale::LongFormat)))
    , m_time(withoutZone(locale.timeFormat(QLocale::LongFormat)))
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
    if (!s.isEmpty()) {
        if (const auto date = parseDate(m_locale, s, m_shortDate))
            return fromParts(*date, QTime(0, 0));
        if (const auto time = parseTime(m_locale, s, m_time))
            return fromParts(QDate(1899, 12, 30), *time);
        // The short date itself may hold blanks, so try every blank as the
        // border between the date and the time.
        for (qsizetype i = s.indexOf(u' '); i > 0; i = s.indexOf(u' ', i + 1)) {
            const auto date = parseDate(m_locale, s.left(i), m_shortDate);
            const auto time = date ? parseTime(m_locale, s.mid(i + 1).trimmed(), m_time) : std::nullopt;
            if (time)
                return fromParts(*date, *time);
        }
    }
    throw PlatformError(QStringLiteral("'%1' is not a valid date and time").arg(text).toStdString());
}

QString DateForms::shortDayName(int weekday) const
{
    // QLocale counts 1 = Monday ... 7 = Sunday.
    return m_locale.dayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat);
}
