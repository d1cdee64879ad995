// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/Holidays.h"

#include "rules/CalendarRules.h"
#include "rules/NamesOnDay.h"

#include <algorithm>

// The names: the feast's own name as L. 27 maggio 1949 n. 260, art. 2 (and
// the laws that amend it) give it, without "il giorno (della festa) di";
// for the days the law gives only by their date or place ("il primo giorno
// dell'anno", "il giorno di lunedì dopo Pasqua", "il giorno 26 dicembre"),
// their common name.

namespace {

// The first Sunday of a month.
TDateValue firstSunday(std::int32_t year, int month)
{
    const TDateValue first = encodeDate(year, month, 1);
    return first + (8 - dayOfWeek(first)) % 7;
}

} // namespace

std::vector<Holiday> HolidaysOf(std::int32_t year)
{
    std::vector<Holiday> days;
    if (year < 1949 || year > 9999)
        return days;

    // L. 27 maggio 1949 n. 260 (G.U. 31 maggio 1949 n. 124), in force
    // 1 June 1949.
    const TDateValue from1949 = encodeDate(1949, 6, 1);
    // L. 5 marzo 1977 n. 54 (G.U. 7 marzo 1977 n. 63), in force the day after
    // its publication (art. 4): 8 March 1977.
    const TDateValue from1977 = encodeDate(1977, 3, 8);
    const TDateValue easter = EasterDate(year);

    // A day that is a holiday on [from, until) of the law's time line.
    const auto add = [&](TDateValue date, const char *name, TDateValue from, TDateValue until) {
        if (date >= from && date < until)
            days.push_back({date, QString::fromUtf8(name)});
    };
    const auto fixed = [&](int month, int day, const char *name, TDateValue from, TDateValue until) {
        add(encodeDate(year, month, day), name, from, until);
    };
    constexpr TDateValue always = 3000000.0;   // after 31 December 9999

    // L. 260/1949 art. 2, each day as the article lists it.
    fixed(1, 1, "Capodanno", from1949, always);                       // "il primo giorno dell'anno"
    // "il giorno dell'Epifania"; ceases by L. 54/1977 art. 1; a holiday again
    // by D.P.R. 28 dicembre 1985 n. 792 art. 1 ("il 6 gennaio, Epifania del
    // Signore"; G.U. 31 dicembre 1985 n. 306, in force the next day, art. 2).
    fixed(1, 6, "Epifania", from1949, from1977);
    fixed(1, 6, "Epifania", encodeDate(1986, 1, 1), always);
    // "il giorno della festa di San Giuseppe"; ceases by L. 54/1977 art. 1.
    fixed(3, 19, "San Giuseppe", from1949, from1977);
    // D.L. 22 febbraio 2011 n. 5, art. 1: "Limitatamente all'anno 2011, il
    // giorno 17 marzo è considerato giorno festivo" (the 150th anniversary).
    if (year == 2011)
        fixed(3, 17, "150° anniversario dell'Unità d'Italia", from1949, always);
    fixed(4, 25, "Anniversario della Liberazione", from1949, always);  // "il 25 aprile: anniversario della liberazione"
    add(easter + 1, "Lunedì dell'Angelo", from1949, always);           // "il giorno di lunedì dopo Pasqua"
    // "il giorno dell'Ascensione" (Easter + 39) and "il giorno del Corpus
    // Domini" (Easter + 60); both cease by L. 54/1977 art. 1.
    add(easter + 39, "Ascensione", from1949, from1977);
    add(easter + 60, "Corpus Domini", from1949, from1977);
    fixed(5, 1, "Festa del Lavoro", from1949, always);                // "il 1° maggio: festa del lavoro"
    // L. 260/1949 art. 1: "Il giorno 2 giugno ... è dichiarato festa
    // nazionale"; L. 54/1977 art. 1 moves its celebration "a decorrere dal
    // 1977" to the first Sunday of June; L. 20 novembre 2000 n. 336 art. 1
    // brings it back to 2 June "a decorrere dal 2001".
    fixed(6, 2, "Festa della Repubblica", from1949, from1977);
    if (year >= 1977 && year <= 2000)
        add(firstSunday(year, 6), "Festa della Repubblica", from1949, always);
    if (year >= 2001)
        fixed(6, 2, "Festa della Repubblica", from1949, always);
    // "il giorno della festa dei Santi Apostoli Pietro e Paolo"; ceases by
    // L. 54/1977 art. 1.
    fixed(6, 29, "Santi Pietro e Paolo", from1949, from1977);
    fixed(8, 15, "Assunzione della Beata Vergine Maria", from1949, always);  // "dell'Assunzione della B. V. Maria"
    // L. 8 ottobre 2025 n. 151, art. 1 (G.U. 10 ottobre 2025 n. 236), in force
    // 1 January 2026: "il 4 ottobre: festa nazionale di San Francesco
    // d'Assisi, patrono d'Italia" joins the list of L. 260/1949 art. 2.
    fixed(10, 4, "San Francesco d'Assisi", encodeDate(2026, 1, 1), always);
    fixed(11, 1, "Ognissanti", from1949, always);                     // "il giorno di Ognissanti"
    // "il 4 novembre: giorno dell'unità nazionale"; L. 54/1977 art. 1 moves
    // its celebration to the first Sunday of November from 1977. L. 1 marzo
    // 2024 n. 27 (G.U. 16 marzo 2024 n. 64) recognises 4 November again as a
    // day of national unity "non determina gli effetti civili di cui alla
    // legge 27 maggio 1949, n. 260": from 2024 neither day is a holiday.
    fixed(11, 4, "Giorno dell'Unità nazionale", from1949, from1977);
    if (year >= 1977 && year <= 2023)
        add(firstSunday(year, 11), "Giorno dell'Unità nazionale", from1949, always);
    fixed(12, 8, "Immacolata Concezione", from1949, always);          // "il giorno della festa dell'Immacolata Concezione"
    fixed(12, 25, "Natale", from1949, always);                        // "il giorno di Natale"
    fixed(12, 26, "Santo Stefano", from1949, always);                 // "il giorno 26 dicembre"

    std::stable_sort(days.begin(), days.end(),
                     [](const Holiday &a, const Holiday &b) { return a.date < b.date; });
    return days;
}

QString HolidayName(TDateValue date)
{
    return NamesOnDay(date, HolidaysOf);
}
