// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three calendar rules over every day of the years 1 to 9999, each call
// timed against one <chrono> day conversion (sys_days to year_month_day)
// measured in the same run, so the ratios hold on any machine and load.
//
// usage: bench_calendarrules [rows file]

#include "bench/BenchRows.h"
#include "dates/DateValue.h"
#include "rules/CalendarRules.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

using namespace std::chrono;

namespace {

constexpr int kRuns = 3;          // the best run counts: the others met other load
constexpr int kEasterPasses = 20; // 9999 years are too few calls to time alone

constexpr sys_days kFirst = sys_days{year{1} / January / 1};
constexpr sys_days kLast = sys_days{year{9999} / December / 31};

// Results land here so that no loop's work can be left out.
volatile std::int64_t g_sink = 0;

struct Timing
{
    std::int64_t calls = 0;
    double bestSeconds = 0;
};

// The best of kRuns runs of a loop that returns how many calls it made and
// adds its results to the sum.
Timing best(const std::function<std::int64_t(std::int64_t &)> &loop)
{
    Timing timing;
    for (int run = 0; run < kRuns; ++run) {
        std::int64_t sum = 0;
        const auto start = steady_clock::now();
        timing.calls = loop(sum);
        const double seconds = duration<double>(steady_clock::now() - start).count();
        g_sink = g_sink + sum;
        if (run == 0 || seconds < timing.bestSeconds)
            timing.bestSeconds = seconds;
    }
    return timing;
}

std::int64_t chronoConversions(std::int64_t &sum)
{
    std::int64_t calls = 0;
    for (sys_days d = kFirst; d <= kLast; d += days{1}, ++calls) {
        const year_month_day ymd{d};
        sum += unsigned(ymd.day());
    }
    return calls;
}

std::int64_t leapEveryDay(std::int64_t &sum)
{
    std::int64_t calls = 0;
    for (int y = 1; y <= 9999; ++y) {
        const int daysInYear = year{y}.is_leap() ? 366 : 365;
        for (int d = 0; d < daysInYear; ++d, ++calls)
            sum += IsLeap(std::uint16_t(y));
    }
    return calls;
}

std::int64_t weekEveryDay(std::int64_t &sum)
{
    std::int64_t calls = 0;
    const TDateValue last = encodeDate(9999, 12, 31);
    for (TDateValue v = encodeDate(1, 1, 1); v <= last; v += 1, ++calls)
        sum += WeekOfYear(v);
    return calls;
}

std::int64_t easterEveryYear(std::int64_t &sum)
{
    std::int64_t calls = 0;
    for (int pass = 0; pass < kEasterPasses; ++pass) {
        for (std::int32_t y = 1; y <= 9999; ++y, ++calls)
            sum += std::int64_t(EasterDate(y));
    }
    return calls;
}

} // namespace

int main(int argc, char *argv[])
{
    const Timing reference = best(chronoConversions);
    const double referencePerCall = reference.bestSeconds / double(reference.calls);

    struct Row
    {
        const char *name;
        const char *unit;
        Timing timing;
    };
    const Row rows[] = {
        {"<chrono> day", "per day", reference},
        {"IsLeap", "per day", best(leapEveryDay)},
        {"WeekOfYear", "per day", best(weekEveryDay)},
        {"EasterDate", "per year", best(easterEveryYear)},
    };

    std::printf("Calendar rules over the years 1 to 9999, best of %d runs\n", kRuns);
    std::printf("%-14s %-9s %10s  %s\n", "rule", "called", "calls", "time per call / <chrono> day conversion");
    BenchRows results;
    for (const Row &row : rows) {
        const double ratio = row.timing.bestSeconds / double(row.timing.calls) / referencePerCall;
        std::printf("%-14s %-9s %10lld  %8.2f\n", row.name, row.unit, static_cast<long long>(row.timing.calls), ratio);
        if (&row != &rows[0])
            results.add(std::string(row.name) + " per call, years 1 to 9999 / one <chrono> day conversion", ratio);
    }
    return results.finish(argc > 1 ? argv[1] : std::string());
}
