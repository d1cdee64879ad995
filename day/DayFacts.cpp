// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/DayFacts.h"

#include "dates/DateForms.h"
#include "day/DisplayTexts.h"
#include "moon/MoonDisc.h"
#include "moon/MoonPhase.h"
#include "rules/CalendarRules.h"
#include "rules/Holidays.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

namespace {

// The moon control of the main window (Moon1) as it is laid out there.
const MoonDisc::Layout kWindowMoon{81, 73, 2, clBlack, clWhite};

} // namespace

DayFacts DayFacts::of(TDateValue date, const QTimeZone &zone)
{
    const DateForms &forms = DateForms::current();
    DayFacts facts;
    facts.date = static_cast<TDateValue>(wholeDays(date));
    facts.parts = decodeDate(facts.date);
    facts.zone = zone;
    const int year = facts.parts.year;

    facts.caption = DisplayTexts::weekLine(facts.date);
    facts.longDate = forms.longDate(facts.date);
    facts.week = WeekOfYear(facts.date);
    facts.easter = EasterDate(year);
    facts.easterSunday = facts.date == facts.easter;
    facts.leap = IsLeap(std::uint16_t(year));

    // The window's grid writes the date's date-time text into the moon's
    // custom time, and the moon reads it back when it paints.
    facts.phase = MoonPhase::phaseAt(forms.parseDateTime(forms.dateTime(facts.date)));
    facts.phaseName = MoonPhase::phaseName(facts.phase);
    const double lit = MoonDisc::litFraction(kWindowMoon, MoonDisc::reduced(facts.phase));
    facts.illuminated = std::round(lit * 10000) / 10000;
    facts.holiday = HolidayName(facts.date);

    const QDate day(facts.parts.year, facts.parts.month, facts.parts.day);
    const QDateTime midnight = day.startOfDay(zone);   // later where midnight is skipped
    const MoonQuarters::Quarter quarter = MoonQuarters::firstAtOrAfter(midnight);
    if (MoonQuarters::shown(quarter.at).toTimeZone(zone).date().year() <= 9999)
        facts.nextQuarter = quarter;
    return facts;
}
