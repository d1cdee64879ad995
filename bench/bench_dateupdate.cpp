// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The date display update against the 100 ms pause it holds the window for,
// and the today command's four updates against their four pauses, with the
// program's real main window on Qt's offscreen platform.
//
// The update's own work is timed with the pause recorded, not waited for, on
// the shown window, so that the moon picture repaints as it does for a user. The
// today command runs with the real pause, from 31 January 2010 with the
// system clock on 2 April 2005: four change events, each with its update and
// its pause. Its reference is four bare pauses timed in turn with it, so that
// what the system adds to every pause of the thread counts on both sides.
//
// usage: bench_dateupdate [rows file]

#include "app/TMainForm.h"
#include "application/TApplication.h"
#include "bench/BenchRows.h"
#include "bench/Stopwatch.h"
#include "controls/TCalendar.h"
#include "dates/DateValue.h"
#include "dates/SystemClock.h"
#include "shared/MainWindowFixture.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double kPauseNs = 100e6;
constexpr int kUpdates = 200;
constexpr int kTodayRuns = 5;
constexpr int kTodayEvents = 4;
constexpr double kTodaySlackMs = 10;   // "a few milliseconds" over the four pauses

} // namespace

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    const TDateValue today = encodeDate(2005, 4, 2);
    MainWindowFixture windows(combineDateTime(today, encodeTime(10, 8, 30, 0)));
    windows.createForms();
    TCalendar *grid = MainForm->Calendar1;

    int changes = 0;
    const TNotifyEvent update = grid->onChange();
    grid->setOnChange([&](QObject *sender) {
        ++changes;
        update(sender);
    });

    // One update a day, from 2 April 2005 on: the grid moves with no update,
    // outside the timing, and the update runs for its new date.
    TDateValue day = today;
    const auto nextDay = [&] {
        day += 1;
        const TNotifyEvent bound = grid->onChange();
        grid->setOnChange({});
        grid->setGridDate(day);
        grid->setOnChange(bound);
        MainWindowFixture::deliverPaints();
        windows.clearPauses();
    };
    const double updateNs =
        Stopwatch::nsPerCall({{[] { MainForm->Calendar1Change(MainForm); }, nextDay}}, kUpdates).front();

    // The today command with the real pause, and four bare pauses.
    const auto msSince = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> todayMs;
    std::vector<double> pausesMs;
    for (int run = 0; run < kTodayRuns; ++run) {
        windows.setPause(MainWindowFixture::Pause::Recorded);
        grid->setGridDate(encodeDate(2010, 1, 31));
        MainWindowFixture::deliverPaints();
        windows.setPause(MainWindowFixture::Pause::Real);

        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTodayEvents; ++i)
            SystemClock::pause(100);
        pausesMs.push_back(msSince(start));

        changes = 0;
        start = std::chrono::steady_clock::now();
        MainForm->TDayBtnClick(MainForm);
        todayMs.push_back(msSince(start));
        MainWindowFixture::deliverPaints();
        if (changes != kTodayEvents || grid->gridDate() != today) {
            std::fprintf(stderr, "bench_dateupdate: the today command raised %d change events, not %d\n", changes,
                         kTodayEvents);
            return 2;
        }
    }
    const double fourPausesMs = Stopwatch::median(pausesMs);
    const double todayRatio = Stopwatch::median(todayMs) / fourPausesMs;

    std::printf("Date display update, median of 9 batches of %d updates; today command, median of %d runs\n",
                kUpdates, kTodayRuns);
    std::printf("%-52s %s\n", "operation", "time / its pauses");
    std::printf("%-52s %8.4f\n", "one update, its pause replaced", updateNs / kPauseNs);
    std::printf("%-52s %8.4f  (runs:", "today command, four updates with their pauses", todayRatio);
    for (double ms : todayMs)
        std::printf(" %.1f", ms);
    std::printf(" ms; four bare pauses:");
    for (double ms : pausesMs)
        std::printf(" %.1f", ms);
    std::printf(" ms)\n");

    BenchRows rows;
    rows.add("Date display update, its pause replaced / its 100 ms pause", updateNs / kPauseNs);
    rows.add("Today command's four updates / four bare 100 ms pauses (10 ms over allowed)", todayRatio,
             BenchRows::Bound::AtMost, 1 + kTodaySlackMs / fourPausesMs);
    return rows.finish(argc > 1 ? argv[1] : std::string());
}
