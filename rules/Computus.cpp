// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/Computus.h"

#include "dates/DateValue.h"
#include "rules/CalendarRules.h"

Computus ComputusOf(std::int32_t year)
{
    const TDateValue january1 = encodeDate(year, 1, 1);   // throws outside 1 to 9999
    Computus computus;
    // The golden number: "add 1 to the year of our Lord, and then divide by
    // 19; the remainder, if any, is the Golden Number; but if nothing remain,
    // then 19" (Book of Common Prayer, "A Table to find Easter-Day"). The
    // indiction: "add 3 to the date, divide the sum by 15, and the remainder
    // is the year of the indiction" (Encyclopaedia Britannica, 11th ed.,
    // "Calendar"), 15 for none. The solar cycle, the Julian calendar's 28
    // years, kept as a number after the Gregorian reform broke its rhythm:
    // (year + 8) mod 28 + 1 (Tøndering, Calendar FAQ, 2.4). Year 1 had 2, 10
    // and 4 (Britannica, ibid.).
    computus.goldenNumber = year % 19 + 1;
    computus.solarCycle = (year + 8) % 28 + 1;
    computus.indiction = (year + 2) % 15 + 1;
    computus.epact = EpactOf(year);

    // The letters A to G name the days in turn from 1 January, and the year's
    // Sundays share the letter of the first. The added day of a leap year
    // takes no letter of its own, so from March the Sundays carry the letter
    // before: "in all Bissextile or Leap-Years, the Letter found as above will
    // be the Sunday Letter, from the intercalated day exclusive to the end of
    // the year" (Book of Common Prayer, "To find the Dominical or Sunday
    // Letter"), the letter found there being the second.
    const int firstSunday = (8 - dayOfWeek(january1)) % 7 + 1;   // day of January, [1, 7]
    computus.dominicalLetters = QChar(u'A' + firstSunday - 1);
    if (IsLeap(std::uint16_t(year)))
        computus.dominicalLetters += QChar(u'A' + (firstSunday + 5) % 7);
    return computus;
}

int EpactOf(std::int32_t year)
{
    // Knuth, The Art of Computer Programming, vol. 1, 1.3.2, exercise 14,
    // Algorithm E, steps E1 to E3 and E5 without its last sentence, which
    // raises 24, and 25 when G > 11, for the date of the full moon alone.
    const std::int32_t g = year % 19 + 1;                 // golden number, [1, 19]
    const std::int32_t c = year / 100 + 1;                // century
    const std::int32_t x = (3 * c) / 4 - 12;              // solar equation: years like 1700 that drop a leap day
    const std::int32_t z = (8 * c + 5) / 25 - 5;          // lunar equation: the moon's orbit against the 19 years
    const std::int32_t e = (11 * g + 20 + z - x) % 30;    // [-5, 29] for the years 1 to 9999
    return e < 0 ? e + 30 : e;                            // the years 9006 to 9994 with g = 1
}

QString EpactText(int epact)
{
    // The tables print the epact 0 (or 30) as an asterisk (Britannica, ibid., "Epacts").
    return epact == 0 ? QStringLiteral("*") : QString::number(epact);
}

QString ComputusLine(const Computus &computus)
{
    const bool two = computus.dominicalLetters.size() == 2;
    return QStringLiteral("Numero d'oro, epatta, %1, ciclo solare, indizione: %2, %3, %4, %5, %6")
        .arg(two ? QStringLiteral("lettere dom.") : QStringLiteral("lettera dom."))
        .arg(computus.goldenNumber)
        .arg(EpactText(computus.epact), computus.dominicalLetters)
        .arg(computus.solarCycle)
        .arg(computus.indiction);
}
