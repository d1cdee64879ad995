// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/DisplayTexts.h"

#include "dates/DateForms.h"
#include "rules/CalendarRules.h"

using namespace Qt::Literals::StringLiterals;

namespace DisplayTexts {

QString weekLine(TDateValue date)
{
    return u"Settimana Nr:.. "_s + QString::number(WeekOfYear(date)) + u" dell'anno "_s
        + QString::number(decodeDate(date).year);
}

QString easterLine(int year)
{
    return u"  La S.Pasqua del "_s + QString::number(year) + u" ricorre il giorno .... "_s
        + DateForms::current().shortDate(EasterDate(year));
}

QString leapHeading()
{
    return u" Calcolo dell' anno bisestile :  "_s;
}

Verdict leapVerdict(int year)
{
    const QString head = u"Il "_s + QString::number(year) + u" "_s;
    if (IsLeap(std::uint16_t(year)))
        return {head + u" è bisestile"_s, true};
    return {head + u"non è bisestile"_s, false};
}

// The start-up wording tests the rule's steps in order and has its own
// spelling for a year not divisible by 4.
Verdict startupVerdict(int year)
{
    const QString head = u"Il "_s + QString::number(year) + u" "_s;
    if (year % 4 != 0)
        return {head + u" non è bisetile"_s, false};
    if (year % 100 != 0 || year % 400 == 0)
        return {head + u" è bisestile"_s, true};
    return {head + u" non è bisestile"_s, false};
}

} // namespace DisplayTexts
