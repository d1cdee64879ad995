// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock window's tick within one minute, and one paint of the moon
// picture, each against one full repaint of the clock face, measured in the
// same run with the program's real windows in a private X server.
//
// Each pair is timed, and the pair as it reaches the window, which carries
// the target, is counted in instructions as well: a full repaint with Qt's
// paint of the whole window, a tick with Qt's paint of the box its two
// strokes touched, each sent on to the X server. In time, both sends wait on
// the server alike, which hides the difference in work; the counts, taken
// when the program runs under valgrind's callgrind (bench_paint.sh does
// both), do not. What a tick costs among everything else the program does in
// a second is bench_clockticks's to judge.
//
// usage: bench_paint [rows file]
//        valgrind --tool=callgrind bench_paint   (one dump per counted pair)

#include "app/TMainForm.h"
#include "application/TApplication.h"
#include "bench/BenchRows.h"
#include "bench/Stopwatch.h"
#include "clock/TClockForm.h"
#include "dates/DateValue.h"
#include "moon/TMoon.h"
#include "shared/MainWindowFixture.h"

#include <QEvent>
#include <QImage>

#include <cstdio>
#include <string>
#include <valgrind/callgrind.h>
#include <vector>

namespace {

constexpr int kCalls = 400;
constexpr int kCounted = 60;   // a minute of ticks

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    const TDateValue day = encodeDate(2005, 4, 2);
    MainWindowFixture windows(combineDateTime(day, encodeTime(10, 8, 30, 0)));
    windows.createForms();
    windows.showClock();

    // Without a delivered paint the counted pairs below would mean nothing.
    PaintCounter counter;
    ClockForm->installEventFilter(&counter);
    ClockForm->repaintFace();
    MainWindowFixture::deliverPaints();
    if (counter.paints != 1) {
        std::fprintf(stderr, "bench_paint: a full repaint reached the window as %d paints, not 1\n",
                     counter.paints);
        return 2;
    }
    ClockForm->removeEventFilter(&counter);   // else counted with every event

    const auto fullRepaint = [] { ClockForm->repaintFace(); };
    // Every tick reads the next second of 10:08, so each one moves the hand.
    int second = 30;
    const auto tick = [&] {
        second = (second + 1) % 60;
        windows.setNow(combineDateTime(day, encodeTime(10, 8, second, 0)));
        ClockForm->TimerClockTimer(nullptr);
    };
    const auto andPaint = [](const std::function<void()> &work) {
        return [work] {
            work();
            MainWindowFixture::deliverPaints();
        };
    };
    // Under callgrind: the instructions of each, one dump apiece, named
    // after it; nothing is timed. Only the work and its paint are counted,
    // not a copy of either made on the way.
    if (RUNNING_ON_VALGRIND) {
        const auto fullPainted = andPaint(fullRepaint);
        const auto tickPainted = andPaint(tick);
        fullPainted();
        CALLGRIND_ZERO_STATS;
        for (int i = 0; i < kCounted; ++i)
            fullPainted();
        CALLGRIND_DUMP_STATS_AT("full");
        // A running clock has met each second's direction within its first
        // minute and works it out no more; the counted minute is such a one.
        for (int i = 0; i < kCounted; ++i)
            tickPainted();
        CALLGRIND_ZERO_STATS;
        for (int i = 0; i < kCounted; ++i)
            tickPainted();
        CALLGRIND_DUMP_STATS_AT("tick");
        return 0;
    }

    QImage moonImage(MainForm->Moon1->size(), QImage::Format_RGB32);
    const auto moonPaint = [&] { MainForm->Moon1->paintTo(moonImage); };

    // A tick shows its strokes itself, so it is timed only with its paint.
    const std::vector<double> ns = Stopwatch::nsPerCall({{fullRepaint, MainWindowFixture::deliverPaints},
                                                         {moonPaint, {}},
                                                         {andPaint(fullRepaint), {}},
                                                         {andPaint(tick), {}}},
                                                        kCalls);
    const double fullNs = ns[0], moonNs = ns[1], fullDeliveredNs = ns[2], tickDeliveredNs = ns[3];

    std::printf("Clock face and moon picture, median of 9 batches of %d calls, taking turns\n", kCalls);
    std::printf("%-52s %s\n", "operation", "time per call / full clock repaint");
    std::printf("%-52s %8.3f\n", "full clock repaint", 1.0);
    std::printf("%-52s %8.3f\n", "moon paint", moonNs / fullNs);
    std::printf("%-52s %8.3f\n", "full clock repaint, its paint delivered", fullDeliveredNs / fullNs);
    std::printf("%-52s %8.3f\n", "clock tick within the same minute, shown", tickDeliveredNs / fullNs);

    BenchRows rows;
    rows.add("Clock tick within the same minute / full clock repaint, each as it reaches the window, in time",
             tickDeliveredNs / fullDeliveredNs);
    rows.add("Moon paint / full clock repaint", moonNs / fullNs);
    return rows.finish(argc > 1 ? argv[1] : std::string());
}
