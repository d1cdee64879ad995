#include "MoonPhase.h"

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

} // namespace MoonPhase
