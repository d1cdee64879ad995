// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/ICalendar.h"

#include "dates/DateValue.h"
#include "info/MonthSheet.h"
#include "rules/CalendarRules.h"
#include "rules/Holidays.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace ICalendar {

namespace {

constexpr int kLineOctets = 75;
const QByteArray kCrlf = "\r\n";
const QString kStamp = u"20260101T000000Z"_s;
const QString kDescription = u"Feste nazionali italiane per legge (L. 260/1949 e successive), la S.Pasqua; "
                             "le fasi principali della luna, calcolate secondo Meeus, all'istante in ora universale"_s;

QString basicDate(TDateValue date)
{
    const DateParts d = decodeDate(date);
    return QString::asprintf("%04d%02d%02d", d.year, d.month, d.day);
}

// The lines of one all-day event.
QStringList dayEvent(const QString &uid, TDateValue day, const QString &summary, const QString &category)
{
    // The day after 31 December 9999 is past the date type's range; the
    // civil calendar goes on regardless.
    const auto next = std::chrono::year_month_day{toSysDays(wholeDays(day)) + std::chrono::days{1}};
    return {
        u"BEGIN:VEVENT"_s,
        u"UID:"_s + uid,
        u"DTSTAMP:"_s + kStamp,
        u"DTSTART;VALUE=DATE:"_s + basicDate(day),
        u"DTEND;VALUE=DATE:"_s + QString::asprintf("%04d%02u%02u", int(next.year()), unsigned(next.month()), unsigned(next.day())),
        u"SUMMARY:"_s + escapeText(summary),
        u"CATEGORIES:"_s + escapeText(category),
        u"TRANSP:TRANSPARENT"_s,
        u"END:VEVENT"_s,
    };
}

} // namespace

QString escapeText(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == u'\\' || c == u';' || c == u',')
            escaped += u'\\' + QString(c);
        else if (c == u'\n')
            escaped += u"\\n"_s;
        else if (c != u'\r')
            escaped += c;
    }
    return escaped;
}

QByteArray fold(const QByteArray &line)
{
    QByteArray folded;
    qsizetype at = 0;
    int room = kLineOctets;
    while (line.size() - at > room) {
        qsizetype cut = at + room;
        // Back off from the middle of a character: its continuation octets
        // are 10xxxxxx.
        while (cut > at && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        folded += line.mid(at, cut - at) + kCrlf + ' ';
        at = cut;
        room = kLineOctets - 1;   // the blank takes one
    }
    return folded + line.mid(at);
}

QByteArray yearCalendar(int year, const QTimeZone &zone)
{
    QStringList lines{
        u"BEGIN:VCALENDAR"_s,
        u"VERSION:2.0"_s,
        u"PRODID:-//Orvenda//orvenda-info//IT"_s,
        u"CALSCALE:GREGORIAN"_s,
        u"X-WR-CALNAME:"_s + escapeText(u"Orvenda %1"_s.arg(year)),
        u"X-WR-CALDESC:"_s + escapeText(kDescription),
    };

    const TDateValue easter = EasterDate(year);
    lines += dayEvent(u"pasqua-%1@orvenda"_s.arg(basicDate(easter)), easter, u"Pasqua"_s, u"Pasqua"_s);

    TDateValue previous = -1;
    int sameDay = 0;
    for (const Holiday &holiday : HolidaysOf(year)) {
        sameDay = holiday.date == previous ? sameDay + 1 : 1;
        previous = holiday.date;
        lines += dayEvent(u"festa-%1-%2@orvenda"_s.arg(basicDate(holiday.date)).arg(sameDay), holiday.date, holiday.name,
                          u"Festa nazionale"_s);
    }

    for (int month = 1; month <= 12; ++month) {
        const MonthSheet sheet(year, month, zone);
        for (const MonthSheet::QuarterNote &quarter : sheet.quarters()) {
            const QString at = quarter.at.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
            lines += {
                u"BEGIN:VEVENT"_s,
                u"UID:luna-%1@orvenda"_s.arg(at),
                u"DTSTAMP:"_s + kStamp,
                u"DTSTART:"_s + at,
                u"SUMMARY:"_s + escapeText(quarter.name),
                u"CATEGORIES:Luna"_s,
                u"TRANSP:TRANSPARENT"_s,
                u"END:VEVENT"_s,
            };
        }
    }
    lines << u"END:VCALENDAR"_s;

    QByteArray out;
    for (const QString &line : lines)
        out += fold(line.toUtf8()) + kCrlf;
    return out;
}

} // namespace ICalendar
