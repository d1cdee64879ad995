// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dates/DateValue.h"

#include <QByteArray>

#include <ctime>
#include <functional>

// `orvenda-info --segui`: a line for today written at once, then again at
// each local midnight and after every set of the system clock (a wake from
// suspend among them), and nothing in between: the process sleeps in the
// kernel until one of those moments, a signal to end or its reader going
// away.
class Follow
{
public:
    // line makes the bytes to write, its line end included, for a local
    // moment that the loop has just read from SystemClock.
    explicit Follow(std::function<QByteArray(TDateValue)> line);

    // Writes to the file descriptor until SIGTERM or SIGINT comes or the
    // descriptor's reader goes away (a closed pipe, a failed write); both end
    // the loop with status 0. SIGTERM and SIGINT are blocked in the calling
    // thread and SIGPIPE ignored for the process from the first call on. 1 when
    // the kernel gives no timer or signal descriptor, with the reason on
    // standard error.
    int run(int fd);

    // The first second, on the real-time clock, of the local day after the
    // day of `day`, in the zone the C library last read (tzset()). Where a
    // change to summer time skips a midnight (Santiago, Beirut, Havana have
    // had them) that is the first moment of the day instead, and where a zone
    // skipped a day whole (Apia, 30 December 2011) the day after, as mktime()
    // gives them. Never before after + 1, so that no odd zone makes the loop
    // spin.
    static std::time_t nextMidnight(TDateValue day, std::time_t after);

private:
    std::function<QByteArray(TDateValue)> m_line;
};
