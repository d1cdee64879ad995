// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and resident memory of Orvenda against minimal Qt Widgets
// programs, each started in turn in the same X server (the one DISPLAY names;
// tests/shared/with-xserver.sh makes a private one).
//
// The start-up's work is counted in instructions, which the load of a shared
// machine does not blur: each program runs under valgrind's callgrind with the
// first-frame stop preloaded (first_frame_stop.cpp), which ends the count and
// the program as the first image covering a whole window is sent to the X
// server. The reference is a window that shows one label, so that both sides
// pay for a font and a text.
//
// The start-up's time on the wall is measured from the outside, so neither
// program carries a hook: the X server's DAMAGE extension reports every
// drawing into a window, and a program's first frame is the moment the
// drawings into one of its top-level windows have covered the whole window.
// Resident memory is read from /proc/<pid>/status once the program has had
// time to settle after that frame. The reference here is a plain window.
//
// usage: bench_startup <rows file> <orvenda> <minimal window program>
//                      <minimal label program> <first-frame stop library> <valgrind>

#include "bench/BenchRows.h"
#include "bench/Coverage.h"
#include "bench/Stopwatch.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char **environ;

using namespace std::chrono;

namespace {

constexpr int kRuns = 9;                    // per program, after one warm-up run each
constexpr auto kSettle = milliseconds(500); // from the first frame to the memory reading
constexpr auto kFrameTimeout = seconds(30);
constexpr double kStartupPauseMs = 100;     // the date display update's pause, paid once at start-up
constexpr int kCountRuns = 3;               // per program under callgrind; the least counts
constexpr auto kCountTimeout = minutes(10); // callgrind runs a start-up some fifty times slower

struct Sample
{
    double startupMs = 0;
    double rssKiB = 0;
    double cpuMs = 0;   // from the start to the end of the settling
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

// Where valgrind and the first-frame stop are, and where callgrind writes.
struct Counter
{
    std::string valgrind;
    std::string stopLibrary;
    std::string work;        // a private directory for callgrind's files
    std::string fontconfig;  // the configuration file the programs read
};

std::string xmlEscaped(const std::string &text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Fontconfig checks every 30 s whether its configuration or font folders
// changed. A start-up that callgrind slows past that rescans the folders, and
// the caches it writes then are found stale by the next program, which reads
// every font file again (some 50 M instructions); other programs on the
// machine run into the same. The counted programs read the configuration in
// force with that check turned off and their own cache folder in front,
// which an uncounted start filled first.
std::string writeFontconfig(const std::string &work)
{
    const char *current = std::getenv("FONTCONFIG_FILE");
    const std::string base = current && *current ? current : "/etc/fonts/fonts.conf";
    const std::string path = work + "/fonts.conf";
    std::ofstream file(path);
    file << "<?xml version=\"1.0\"?>\n"
            "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
            "<fontconfig>\n"
            "  <cachedir>" << xmlEscaped(work) << "/fontconfig</cachedir>\n"
            "  <include ignore_missing=\"no\">" << xmlEscaped(base) << "</include>\n"
            "  <config><rescan><int>0</int></rescan></config>\n"
            "</fontconfig>\n";
    if (!file.flush())
        fail("cannot write " + path);
    return path;
}

std::string readAll(const std::string &path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

enum class Run { uncounted, counted };

// The instructions the program executes, in all its threads, from its start
// to its first frame; 0 for an uncounted run, which starts the program as a
// counted one does, without valgrind.
std::int64_t instructionsToFirstFrame(const Counter &counter, const std::string &program, Run run = Run::counted)
{
    const std::string counts = counter.work + "/callgrind.out";
    const std::string log = counter.work + "/valgrind.log";
    std::remove(counts.c_str());
    const std::string outFile = "--callgrind-out-file=" + counts;
    const std::string logFile = "--log-file=" + log;
    const char *counting[] = {counter.valgrind.c_str(), "--tool=callgrind", outFile.c_str(), logFile.c_str(),
                              program.c_str(), nullptr};
    const char *plain[] = {program.c_str(), nullptr};
    const char *const *argv = run == Run::counted ? counting : plain;

    // The stop is preloaded into the program alone: valgrind adds its own
    // preloads in front of the one it is given.
    std::vector<std::string> variables;
    for (char **variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (text.rfind("LD_PRELOAD=", 0) != 0 && text.rfind("FONTCONFIG_FILE=", 0) != 0)
            variables.push_back(text);
    }
    variables.push_back("LD_PRELOAD=" + counter.stopLibrary);
    variables.push_back("FONTCONFIG_FILE=" + counter.fontconfig);
    std::vector<char *> envp;
    for (std::string &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char *const *>(argv), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        fail(std::string("cannot start ") + argv[0]);

    // The stop ends the program with status 0 at its first frame; a program
    // that never draws one runs until the time is up.
    const auto deadline = steady_clock::now() + kCountTimeout;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            fail(program + " drew no whole window under callgrind within "
                 + std::to_string(duration_cast<seconds>(kCountTimeout).count()) + " s");
        }
        poll(nullptr, 0, 100);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(program + " ended before its first frame:\n" + readAll(log));
    if (run == Run::uncounted)
        return 0;

    // callgrind's total of the events it counted, here instructions alone.
    std::ifstream file(counts);
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("summary:", 0) == 0)
            return std::stoll(line.substr(8));
    }
    fail("no summary in " + counts);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: bench_startup <rows file> <orvenda> <minimal window program>\n"
                             "                     <minimal label program> <first-frame stop library> <valgrind>\n");
        return 2;
    }
    const std::string rowsFile = argv[1];
    const std::string programs[2] = {argv[2], argv[3]};
    const char *names[2] = {"orvenda", "minimal Qt window"};
    const std::string label = argv[4];

    // As a user of the Italian interface starts it, on the X server.
    setenv("LANG", "it_IT.UTF-8", 1);
    setenv("LC_ALL", "it_IT.UTF-8", 1);
    unsetenv("QT_QPA_PLATFORM");

    XWatcher watcher;
    // The first start of each fills the caches (files, fonts); it is not
    // counted, and it comes before the counts too.
    for (const std::string &program : {programs[0], programs[1], label})
        measure(watcher, program);

    std::string work = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + std::string("/startup-XXXXXX");
    if (!mkdtemp(work.data()))
        fail("cannot make a private directory for callgrind");
    const Counter counter{argv[6], argv[5], work, writeFontconfig(work)};
    instructionsToFirstFrame(counter, programs[0], Run::uncounted);
    instructionsToFirstFrame(counter, label, Run::uncounted);
    std::vector<double> counted[2];
    for (int run = 0; run < kCountRuns; ++run) {
        counted[0].push_back(double(instructionsToFirstFrame(counter, programs[0])));
        counted[1].push_back(double(instructionsToFirstFrame(counter, label)));
    }
    std::filesystem::remove_all(work);
    // A count only grows with what is not the start-up's own work: a font
    // cache that another process left stale, a thread scheduled differently.
    // The least of the runs is the program's own.
    const double instructions[2] = {*std::min_element(counted[0].begin(), counted[0].end()),
                                    *std::min_element(counted[1].begin(), counted[1].end())};
    std::printf("Instructions to the first frame (callgrind), the least of %d runs each\n", kCountRuns);
    const char *countedNames[2] = {"orvenda", "minimal Qt label"};
    for (int p = 0; p < 2; ++p) {
        std::printf("%-18s %9.2f M  ", countedNames[p], instructions[p] / 1e6);
        for (double count : counted[p])
            std::printf(" %.2f", count / 1e6);
        std::printf("\n");
    }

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
    rows.add("Instructions to the first frame (callgrind) / minimal Qt window with one label",
             instructions[0] / instructions[1], BenchRows::Bound::AtMost, 1.45);
    rows.add("Start-up to the first frame, less the one 100 ms pause / minimal Qt window",
             (startup[0] - kStartupPauseMs) / startup[1]);
    rows.add("Resident memory after start-up / minimal Qt window", rss[0] / rss[1], BenchRows::Bound::AtMost, 1.3);
    rows.add("Processor time of the start-up / minimal Qt window", cpu[0] / cpu[1]);
    return rows.finish(rowsFile);
}
