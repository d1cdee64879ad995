// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchRows.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace {

std::string shortNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

} // namespace

void BenchRows::add(std::string what, double ratio, Bound bound, double target)
{
    m_rows.push_back({std::move(what), ratio, bound, target});
}

bool BenchRows::allMet() const
{
    for (const Row &row : m_rows) {
        if (!row.met())
            return false;
    }
    return true;
}

bool BenchRows::Row::met() const
{
    switch (bound) {
    case Bound::AtMost:
        return ratio <= target;
    case Bound::AtLeast:
        return ratio >= target;
    case Bound::None:
        break;
    }
    return true;
}

std::string BenchRows::Row::targetText() const
{
    switch (bound) {
    case Bound::AtMost:
        return "<= " + shortNumber(target);
    case Bound::AtLeast:
        return ">= " + shortNumber(target);
    case Bound::None:
        break;
    }
    return "-";
}

const char *BenchRows::Row::metText() const
{
    return bound == Bound::None ? "-" : met() ? "yes" : "no";
}

int BenchRows::finish(const std::string &rowsFile) const
{
    std::printf("\n%-80s %10s %10s  %s\n", "ratio", "measured", "target", "met");
    for (const Row &row : m_rows) {
        std::printf("%-80s %10s %10s  %s\n", row.what.c_str(), shortNumber(row.ratio).c_str(),
                    row.targetText().c_str(), row.metText());
    }
    if (!allMet())
        std::printf("\nTARGET NOT MET: see the rows marked no above.\n");

    bool written = true;
    if (!rowsFile.empty()) {
        std::ofstream out(rowsFile, std::ios::trunc);
        for (const Row &row : m_rows) {
            out << row.what << '\t' << shortNumber(row.ratio) << '\t' << row.targetText() << '\t' << row.metText()
                << '\n';
        }
        written = bool(out);
        if (!written)
            std::fprintf(stderr, "cannot write %s\n", rowsFile.c_str());
    }
    std::fflush(stdout);
    // A benchmark measures; it is no timed test. A target missed is reported
    // in the table (and in the report) and fails only a strict run.
    const char *const strictness = std::getenv("ORVENDA_BENCH_STRICT");
    const bool strict = strictness != nullptr && std::string_view(strictness) == "1";
    return written && (allMet() || !strict) ? 0 : 1;
}
