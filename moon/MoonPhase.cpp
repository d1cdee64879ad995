// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moon/MoonPhase.h"

#include <cmath>

namespace MoonPhase {

long double phaseAt(TDateValue moment)
{
    const DateParts date = decodeDate(moment);
    const TimeParts time = decodeTime(moment);

    // Seconds from the start of a year of 365 days, the day of the month
    // counted from 1; at most (31 + 334) * 86400, well inside 32 bits.
    const std::int32_t s = ((((date.day + DaysBeforeMonth[date.month]) * 24 + time.hour) * 60 + time.minute) * 60);

    // In this order, each step rounded to extended.
    long double t = static_cast<long double>(time.second) + static_cast<long double>(time.msec) / 1000.0L;
    t = t + static_cast<long double>(s);
    t = t + static_cast<long double>(date.year - BaseYear) * YearSeconds;
    t = t - static_cast<long double>(EpochSeconds);

    // |t| stays below 10^12 for the years 1 to 9999, so n fits easily.
    const auto n = static_cast<std::int64_t>(t / LunationSeconds);
    const long double r = t - static_cast<long double>(n) * LunationSeconds;   // sign of t
    const long double a = (r * TwoPi) / LunationSeconds;
    return a > 0 ? a : a + TwoPi;
}

int phaseEighth(long double phase)
{
    if (!std::isfinite(phase))
        return -1;
    long double p = std::fmod(phase, TwoPi);   // exact; (-2 pi, 2 pi)
    if (p < 0)
        p += TwoPi;                            // [0, 2 pi]
    // std::round is exact and takes halves away from zero, here upward;
    // adding 1/2 before a floor would round again.
    const auto k = static_cast<int>(std::round(p / (Pi / 4)));         // [0, 8]
    return k % 8;
}

QString phaseName(long double phase)
{
    static const std::array<QString, 8> names{
        QStringLiteral("Luna nuova"),        QStringLiteral("Luna crescente"),
        QStringLiteral("Primo quarto"),      QStringLiteral("Gibbosa crescente"),
        QStringLiteral("Luna piena"),        QStringLiteral("Gibbosa calante"),
        QStringLiteral("Ultimo quarto"),     QStringLiteral("Luna calante"),
    };
    const int eighth = phaseEighth(phase);
    return eighth < 0 ? QString() : names[std::size_t(eighth)];
}

} // namespace MoonPhase
