// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/Stopwatch.h"

#include <algorithm>
#include <chrono>

namespace Stopwatch {

namespace {

using Clock = std::chrono::steady_clock;
using Ns = std::chrono::duration<double, std::nano>;

Ns batch(const Work &work, int calls)
{
    if (!work.afterwards) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i)
            work.call();
        return Clock::now() - start;
    }
    Ns total{0};
    for (int i = 0; i < calls; ++i) {
        const auto start = Clock::now();
        work.call();
        total += Clock::now() - start;
        work.afterwards();
    }
    return total;
}

} // namespace

std::vector<double> nsPerCall(const std::vector<Work> &works, int calls, int batches)
{
    // The first calls meet cold caches and lazy set-ups; they are not counted.
    for (const Work &work : works)
        batch(work, 1);

    std::vector<std::vector<double>> perCall(works.size());
    for (int turn = 0; turn < batches; ++turn) {
        for (std::size_t w = 0; w < works.size(); ++w)
            perCall[w].push_back(batch(works[w], calls).count() / calls);
    }
    std::vector<double> medians;
    for (const std::vector<double> &values : perCall)
        medians.push_back(median(values));
    return medians;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace Stopwatch
