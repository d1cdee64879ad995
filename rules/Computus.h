// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// The numbers the church calendar prints at the head of a year.
struct Computus
{
    int goldenNumber = 0;       // [1, 19], the year's place in the moon's 19-year cycle
    int epact = 0;              // [0, 29], the Gregorian tables' epact; shown as "*" when 0
    QString dominicalLetters;   // "D"; in a leap year two, "BA": the first for January and February, the second from March
    int solarCycle = 0;         // [1, 28]
    int indiction = 0;          // [1, 15], the Roman indiction
};

// The computus of a year of the proleptic Gregorian calendar. The year must be
// 1 to 9999; any other throws the date-encode error.
Computus ComputusOf(std::int32_t year);

// The epact alone, as ComputusOf() gives it: the number of the Gregorian
// tables, before the Easter rule moves 24 and 25. Any year from 1 to 9999.
int EpactOf(std::int32_t year);

// "*" for 0, else the number.
QString EpactText(int epact);

// The numbers as the head of an almanac's year gives them, in one line
// within 80 columns, the letter cut short as almanacs cut it: "Numero d'oro,
// epatta, lettera dom., ciclo solare, indizione: 13, 11, D, 19, 4" (2026);
// in a leap year "lettere dom." and two letters ("6, 24, BA, 21, 8" for
// 2000); an epact of 0 as "*".
QString ComputusLine(const Computus &computus);
