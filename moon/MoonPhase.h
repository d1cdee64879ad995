// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dates/DateValue.h"

#include <QString>

#include <array>
#include <cstdint>

// The moon's phase as a plain count of seconds from a moment of new moon,
// divided by a fixed lunation: no astronomical tables. Angles are radians:
// 0 and 2 pi the new moon, pi / 2 the first quarter, pi the full moon,
// 3 pi / 2 the last quarter. Every step is an 80-bit extended operation.
namespace MoonPhase {

inline constexpr std::int32_t BaseYear = 1999;
inline constexpr long double YearSeconds = 31556926.1L;        // 365.2422 days
// The count of the day-and-clock seconds below, within BaseYear, at which the
// phase is zero: 15 February 1999, 07:33:00.
inline constexpr std::int32_t EpochSeconds = 4001580;
inline constexpr long double LunationSeconds = 2551682.78L;    // about 29.5334 days

// The extended values nearest to these multiples of pi.
inline constexpr long double HalfPi = 1.570796326794896619231321691639751442L;
inline constexpr long double Pi = 3.141592653589793238462643383279502884L;
inline constexpr long double ThreeHalvesPi = 4.712388980384689857693965074919254326L;
inline constexpr long double TwoPi = 6.283185307179586476925286766559005768L;

// Days of the year before each month, indexed 1 to 12. There is no leap day:
// 29 February and 1 March of a leap year count as the same day.
inline constexpr std::array<std::int32_t, 13> DaysBeforeMonth{0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// The phase at a local moment of the years 1 to 9999, in (0, 2 pi]: exactly
// 2 pi at the reference moment and at every whole lunation from it, never 0.
long double phaseAt(TDateValue moment);

// The eighth of the lunation a phase falls in, 0 (new moon) to 7: eight equal
// spans centred on 0, pi / 4, ..., 7 pi / 4, each taking in its lower edge
// and leaving out its upper one. For a finite angle p, first brought into
// [0, 2 pi] by its remainder after division by 2 pi:
//     k = round(p / (pi / 4)) mod 8,
// the quotient an extended division, rounded to the nearest integer with
// halves upward. So pi / 8 is already the waxing crescent and 15 pi / 8 the
// new moon again. -1 for an angle that is not finite.
int phaseEighth(long double phase);

// The phase in words, by its eighth: "Luna nuova", "Luna crescente", "Primo
// quarto", "Gibbosa crescente", "Luna piena", "Gibbosa calante", "Ultimo
// quarto", "Luna calante"; empty for an angle that is not finite.
QString phaseName(long double phase);

} // namespace MoonPhase
