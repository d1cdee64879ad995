// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

// In-process timing for the benchmarks: the median, over several batches, of
// the time one call of a piece of work takes.
namespace Stopwatch {

struct Work
{
    std::function<void()> call;
    // When given, runs after every call, outside the timing (for what the
    // event loop would do next); each call is then timed alone.
    std::function<void()> afterwards;
};

// Nanoseconds per call of each work, in order. The works take turns, one
// batch of calls each per turn, so that a change in the machine's load
// meets all of them alike; each one's median batch counts.
std::vector<double> nsPerCall(const std::vector<Work> &works, int calls, int batches = 9);

// The median of the values.
double median(std::vector<double> values);

} // namespace Stopwatch
