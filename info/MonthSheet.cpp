// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/MonthSheet.h"

#include "dates/DateForms.h"
#include "dates/MonthGrid.h"
#include "info/DisplayWidth.h"
#include "moon/MoonPhase.h"
#include "rules/CalendarRules.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMonday = 1;   // the window's grid starts its weeks on Monday
constexpr int kWeekColumns = 2;   // weeks 1 to 52

// The eighth of the lunation at midnight of a day, by the window's moon.
int eighthOn(TDateValue day)
{
    return MoonPhase::phaseEighth(MoonPhase::phaseAt(day));
}

// The eighth at midnight of the day before a day. 1 January of the year 1
// has none in the calendar, but the moon's count of seconds goes on back:
// from 31 December to the next 1 January the count gains a year of
// YearSeconds and loses the 364 days by which 31 December comes later in
// its own year.
int eighthBefore(TDateValue day)
{
    const DateParts d = decodeDate(day);
    if (d.year > 1 || d.month > 1 || d.day > 1)
        return eighthOn(day - 1);
    const long double step = MoonPhase::YearSeconds - 364 * 86400.0L;
    return MoonPhase::phaseEighth(MoonPhase::phaseAt(day) - step * MoonPhase::TwoPi / MoonPhase::LunationSeconds);
}

} // namespace

MonthSheet::MonthSheet(int year, int month)
    : m_year(year)
    , m_month(month)
{
    const MonthGrid grid = MonthGrid::forMonth(year, month, kMonday);
    for (int row = 1; row < MonthGrid::kRows; ++row) {
        Week week;
        int first = 0;
        for (int column = 0; column < MonthGrid::kColumns; ++column) {
            const int day = grid.dayAt({column, row});
            week.days[std::size_t(column)] = day;
            if (first == 0)
                first = day;
        }
        if (first == 0)
            continue;
        // Monday to Sunday lie in one ISO week; within one month they lie in
        // one calendar year too, so every day of the row gives this number.
        week.number = WeekOfYear(encodeDate(year, month, first));
        m_weeks.push_back(week);
    }

    const DateParts easter = decodeDate(EasterDate(year));
    if (easter.month == month)
        m_easterDay = easter.day;

    const TDateValue firstDay = encodeDate(year, month, 1);
    int before = eighthBefore(firstDay);
    for (int day = 1; day <= grid.length(); ++day) {
        const int eighth = eighthOn(firstDay + (day - 1));
        if (eighth % 2 == 0 && eighth != before)
            m_moonChanges.push_back({day, eighth});
        before = eighth;
    }
}

QStringList MonthSheet::lines(const DateForms &forms, int today, TodayMark mark) const
{
    const QLocale &locale = forms.locale();
    int width = 2;   // the widest day number
    for (int weekday = 0; weekday < 7; ++weekday)
        width = std::max(width, DisplayWidth::of(forms.shortDayName(weekday)));

    // Each cell is a mark column, the text aligned right in `width` columns
    // and a second mark column; the week's number stands in front.
    const QString gap(kWeekColumns + 1, u' ');
    const int total = kWeekColumns + 1 + 7 * (width + 2);
    const auto trimmed = [](QString line) {
        while (line.endsWith(u' '))
            line.chop(1);
        return line;
    };

    QStringList out;
    out << trimmed(DisplayWidth::centred(locale.standaloneMonthName(m_month) + u' ' + QString::number(m_year), total));

    QString heading = gap;
    for (int column = 0; column < 7; ++column)
        heading += u' ' + DisplayWidth::alignedRight(forms.shortDayName((kMonday + column) % 7), width) + u' ';
    out << trimmed(heading);

    for (const Week &week : m_weeks) {
        QString line = DisplayWidth::alignedRight(QString::number(week.number), kWeekColumns) + u' ';
        for (const int day : week.days) {
            const QString number = day == 0 ? QString() : QString::number(day);
            const QString pad(width - number.size(), u' ');   // the digits are ASCII
            const bool isToday = day != 0 && day == today;
            const QChar after = day != 0 && day == m_easterDay ? u'*' : u' ';
            if (isToday && mark == TodayMark::Brackets)
                line += pad + u'[' + number + u']';
            else if (isToday)   // the escapes take no column
                line += u' ' + pad + u"\x1b[7m"_s + number + u"\x1b[27m"_s + after;
            else
                line += u' ' + pad + number + after;
        }
        out << trimmed(line);
    }

    const auto dayAndMonth = [&](int day) {
        return QString::number(day) + u' ' + locale.monthName(m_month, QLocale::LongFormat);
    };
    out << QString();
    if (m_easterDay != 0)
        out << u"* S.Pasqua: "_s + dayAndMonth(m_easterDay);
    for (const MoonChange &change : m_moonChanges)
        out << MoonPhase::phaseName(change.eighth * MoonPhase::Pi / 4) + u": "_s + dayAndMonth(change.day);
    return out;
}
