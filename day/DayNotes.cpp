// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/DayNotes.h"

#include "day/DayLines.h"

using namespace Qt::Literals::StringLiterals;

namespace DayNotes {

QStringList lines(const DayFacts &facts, const QLocale &locale)
{
    QStringList notes;
    if (!facts.holiday.isEmpty())
        notes << facts.holiday;
    if (!facts.localHoliday.isEmpty())
        notes << u"Festa locale a %1: %2"_s.arg(facts.place.name, facts.localHoliday);
    if (!facts.feast.isEmpty())
        notes << u"Festa mobile: "_s + facts.feast;
    if (facts.season)
        notes << DayLines::seasonLine(*facts.season, facts.zone, locale);
    if (facts.clockChange)
        notes << ClockChangeText(*facts.clockChange, locale);
    notes << DayLines::sunLine(facts);
    return notes;
}

QString text(const DayFacts &facts, const QLocale &locale)
{
    return lines(facts, locale).join(u'\n');
}

} // namespace DayNotes
