// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/Follow.h"

#include "dates/SystemClock.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <poll.h>
#include <sys/signalfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The whole buffer, a piece at a time if the kernel takes less. False when the
// reader has gone (EPIPE, with SIGPIPE ignored) or the write fails otherwise.
bool writeAll(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        left -= written;
    }
    return true;
}

} // namespace

std::time_t Follow::nextMidnight(TDateValue day, std::time_t after)
{
    const DateParts d = decodeDate(day);
    std::tm next{};
    next.tm_year = d.year - 1900;
    next.tm_mon = d.month - 1;
    next.tm_mday = d.day + 1;   // mktime() carries it into the next month
    next.tm_isdst = -1;         // whichever offset the zone has then
    return std::max(std::mktime(&next), after + 1);
}

Follow::Follow(std::function<QByteArray(TDateValue)> line)
    : m_line(std::move(line))
{
}

int Follow::run(int fd)
{
    // A bar that goes away closes the pipe: a write then fails with EPIPE
    // instead of killing the process, and the loop ends with status 0.
    std::signal(SIGPIPE, SIG_IGN);

    // SIGTERM and SIGINT come through a descriptor, so that one poll() waits
    // for everything; blocked, they cannot end the process between two calls.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    const Descriptor endings{signalfd(-1, &ending, SFD_CLOEXEC)};

    // The one timer: an absolute deadline on CLOCK_REALTIME at the next local
    // midnight, with TFD_TIMER_CANCEL_ON_SET.
    // - Absolute on the real-time clock, it fires when the wall clock reaches
    //   midnight, however long that takes; a relative timer, or one on
    //   CLOCK_MONOTONIC, counts elapsed time and would miss midnight by as much
    //   as the clock was set or the machine slept.
    // - With TFD_TIMER_CANCEL_ON_SET, any discontinuous change of the real-time
    //   clock (settimeofday, clock_settime, the date set by hand or by an NTP
    //   step) cancels the timer, and read() fails with ECANCELED: the loop
    //   writes the line again at once and arms a new deadline.
    // - A resume from suspend adds the time slept to the real-time clock at one
    //   stroke, which the kernel treats as such a change: read() fails with
    //   ECANCELED as well, and an absolute deadline that passed during the
    //   sleep would fire on resume in any case.
    // So the process sleeps in poll() from one of those moments to the next:
    // no polling, no tick.
    const Descriptor timer{timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC)};
    if (endings.fd < 0 || timer.fd < 0) {
        std::fprintf(stderr, "orvenda-info: --segui: %s\n", std::strerror(errno));
        return 1;
    }

    for (;;) {
        // A new TZ, or a new /etc/localtime when TZ is unset, counts from this
        // line on: localtime_r() and mktime() need not read the zone again
        // by themselves.
        tzset();
        const TDateValue now = SystemClock::now();
        if (!writeAll(fd, m_line(now)))
            return 0;

        timespec wall{};
        clock_gettime(CLOCK_REALTIME, &wall);
        const itimerspec deadline{{0, 0}, {nextMidnight(now, wall.tv_sec), 0}};
        timerfd_settime(timer.fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &deadline, nullptr);
        // A clock set between the read above and the arming cancels nothing:
        // read the date once more and write again at once if it moved.
        if (wholeDays(SystemClock::now()) != wholeDays(now))
            continue;

        pollfd waits[]{
            {timer.fd, POLLIN, 0},
            {endings.fd, POLLIN, 0},
            // No events asked: the kernel still reports POLLERR when the last
            // reader of a pipe has gone and POLLHUP when a socket or a terminal
            // hangs up.
            {fd, 0, 0},
        };
        while (poll(waits, 3, -1) < 0) {
            if (errno != EINTR) {
                std::fprintf(stderr, "orvenda-info: --segui: %s\n", std::strerror(errno));
                return 1;
            }
        }
        if (waits[1].revents != 0 || waits[2].revents != 0)
            return 0;
        // Expired or cancelled by a clock set (ECANCELED): either way a new
        // line, and the count of expirations does not matter.
        std::uint64_t expirations = 0;
        [[maybe_unused]] const ssize_t got = ::read(timer.fd, &expirations, sizeof expirations);
    }
}
