// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and resident memory of Orvenda against a minimal Qt Widgets window
// program, both started in turn in the same X server (the one DISPLAY names;
// tests/shared/with-xserver.sh makes a private one).
//
// Measured from the outside, so neither program carries a hook: the X
// server's DAMAGE extension reports every drawing into a window, and a
// program's first frame is the moment the drawings into one of its top-level
// windows have covered the whole window. Resident memory is read from
// /proc/<pid>/status once the program has had time to settle after that frame.
//
// usage: bench_startup <rows file> <orvenda> <minimal window program>

#include "BenchRows.h"
#include "Stopwatch.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

using namespace std::chrono;

namespace {

constexpr int kRuns = 9;                    // per program, after one warm-up run each
constexpr auto kSettle = milliseconds(500); // from the first frame to the memory reading
constexpr auto kFrameTimeout = seconds(30);
constexpr double kStartupPauseMs = 100;     // the date display update's pause, paid once at start-up

struct Sample
{
    double startupMs = 0;
    double rssKiB = 0;
    double cpuMs = 0;   // from the start to the end of the settling
};

// What has been drawn into one top-level window, pixel by pixel.
struct Coverage
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> drawn;
    std::int64_t count = 0;

    // Marks the rectangle; true once every pixel of the window has been drawn.
    bool add(int x, int y, int w, int h, int windowWidth, int windowHeight)
    {
        if (windowWidth != width || windowHeight != height) {
            width = windowWidth;
            height = windowHeight;
            drawn.assign(std::size_t(width) * std::size_t(height), 0);
            count = 0;
        }
        const int left = std::max(x, 0);
        const int top = std::max(y, 0);
        const int right = std::min(x + w, width);
        const int bottom = std::min(y + h, height);
        for (int row = top; row < bottom; ++row) {
            for (int column = left; column < right; ++column) {
                unsigned char &pixel = drawn[std::size_t(row) * std::size_t(width) + std::size_t(column)];
                count += pixel == 0;
                pixel = 1;
            }
        }
        return width > 0 && height > 0 && count == std::int64_t(width) * height;
    }
};

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "bench_startup: %s\n", why.c_str());
    std::exit(2);
}

class XWatcher
{
public:
    XWatcher()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            fail("cannot open the display named by DISPLAY");
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The extension answers nothing before its version is asked.
        std::free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));

        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~XWatcher() { xcb_disconnect(m_connection); }

    XWatcher(const XWatcher &) = delete;
    XWatcher &operator=(const XWatcher &) = delete;

    // Forgets the windows of the last program.
    void reset()
    {
        drain(steady_clock::now());
        m_windows.clear();
    }

    // Handles events until the deadline; true as soon as a top-level window
    // has been drawn whole.
    bool waitForFrame(steady_clock::time_point deadline)
    {
        while (true) {
            while (xcb_generic_event_t *raw = xcb_poll_for_event(m_connection)) {
                const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
                if (handle(event.get()))
                    return true;
            }
            const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
            if (left <= 0)
                return false;
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, int(std::min<long long>(left, 100)));
        }
    }

    // Handles events until the given time, whatever they say.
    void drain(steady_clock::time_point until)
    {
        do {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                handle(event);
                std::free(event);
            }
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            const auto left = duration_cast<milliseconds>(until - steady_clock::now()).count();
            if (left > 0)
                poll(&fd, 1, int(left));
        } while (steady_clock::now() < until);
    }

private:
    // True when the event completes a window's first frame.
    bool handle(const xcb_generic_event_t *event)
    {
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(event);
            // Watched from its creation, so that no drawing after its mapping
            // can come before the watch.
            if (created->parent == m_root) {
                xcb_damage_create(m_connection, xcb_generate_id(m_connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(m_connection);
                m_windows[created->window] = {};
            }
            return false;
        }
        if (type == m_damageEvent) {
            const auto *damage = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
            const auto window = m_windows.find(damage->drawable);
            if (window == m_windows.end())
                return false;
            return window->second.add(damage->area.x, damage->area.y, damage->area.width, damage->area.height,
                                      damage->geometry.width, damage->geometry.height);
        }
        return false;   // other notifications, and the errors of windows gone before their watch
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    int m_damageEvent = 0;
    std::map<xcb_window_t, Coverage> m_windows;
};

double residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    fail("no VmRSS for process " + std::to_string(pid));
}

// Ends the program; returns the processor time it used in its life, in ms.
double stop(pid_t pid)
{
    rusage usage{};
    const auto ms = [&usage] {
        const auto toMs = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
        return toMs(usage.ru_utime) + toMs(usage.ru_stime);
    };
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (wait4(pid, nullptr, WNOHANG, &usage) == pid)
            return ms();
        poll(nullptr, 0, 50);
    }
    kill(pid, SIGKILL);
    wait4(pid, nullptr, 0, &usage);
    return ms();
}

Sample measure(XWatcher &watcher, const std::string &program)
{
    watcher.reset();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};

    const auto start = steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        fail("cannot start " + program);

    if (!watcher.waitForFrame(start + kFrameTimeout)) {
        stop(pid);
        fail(program + " drew no whole window within " + std::to_string(kFrameTimeout.count()) + " s");
    }
    Sample sample;
    sample.startupMs = duration<double, std::milli>(steady_clock::now() - start).count();
    watcher.drain(steady_clock::now() + kSettle);
    sample.rssKiB = residentKiB(pid);
    sample.cpuMs = stop(pid);
    return sample;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_startup <rows file> <orvenda> <minimal window program>\n");
        return 2;
    }
    const std::string rowsFile = argv[1];
    const std::string programs[2] = {argv[2], argv[3]};
    const char *names[2] = {"orvenda", "minimal Qt window"};

    // As a user of the Italian interface starts it, on the X server.
    setenv("LANG", "it_IT.UTF-8", 1);
    setenv("LC_ALL", "it_IT.UTF-8", 1);
    unsetenv("QT_QPA_PLATFORM");

    XWatcher watcher;
    // The first start of each fills the caches (files, fonts); it is not counted.
    for (const std::string &program : programs)
        measure(watcher, program);

    std::vector<double> startupMs[2];
    std::vector<double> rssKiB[2];
    std::vector<double> cpuMs[2];
    for (int run = 0; run < kRuns; ++run) {
        for (int p = 0; p < 2; ++p) {
            const Sample sample = measure(watcher, programs[p]);
            startupMs[p].push_back(sample.startupMs);
            rssKiB[p].push_back(sample.rssKiB);
            cpuMs[p].push_back(sample.cpuMs);
        }
    }
    double startup[2], rss[2], cpu[2];
    for (int p = 0; p < 2; ++p) {
        startup[p] = Stopwatch::median(startupMs[p]);
        rss[p] = Stopwatch::median(rssKiB[p]);
        cpu[p] = Stopwatch::median(cpuMs[p]);
    }

    std::printf("Start-up to the first whole frame, then %lld ms to settle; %d runs each, alternating\n",
                static_cast<long long>(kSettle.count()), kRuns);
    std::printf("%-18s %12s %12s %12s   %s\n", "program", "start-up", "memory", "processor", "start-ups (ms)");
    for (int p = 0; p < 2; ++p) {
        std::printf("%-18s %9.1f ms %8.1f MiB %9.1f ms  ", names[p], startup[p], rss[p] / 1024, cpu[p]);
        for (double ms : startupMs[p])
            std::printf(" %.0f", ms);
        std::printf("\n");
    }

    BenchRows rows;
    rows.add("Start-up to the first frame, less the one 100 ms pause / minimal Qt window",
             (startup[0] - kStartupPauseMs) / startup[1], BenchRows::Bound::AtMost, 1.3);
    rows.add("Resident memory after start-up / minimal Qt window", rss[0] / rss[1], BenchRows::Bound::AtMost, 1.3);
    rows.add("Processor time of the start-up / minimal Qt window", cpu[0] / cpu[1]);
    return rows.finish(rowsFile);
}
