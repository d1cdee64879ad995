// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// The result rows of one benchmark: each a ratio against a reference measured
// in the same run, with the target it must meet, if any. finish() prints them
// and writes them for the report (bench/report.sh), one row a line:
// what <TAB> ratio <TAB> target <TAB> met, met being "yes", "no" or "-".
class BenchRows
{
public:
    enum class Bound { None, AtMost, AtLeast };

    void add(std::string what, double ratio, Bound bound = Bound::None, double target = 0);

    // Whether every row with a target meets it.
    bool allMet() const;

    // Prints the rows; writes them to rowsFile unless it is empty. Returns the
    // process's exit code: 0 when every target is met, 1 otherwise (or when the
    // file cannot be written).
    int finish(const std::string &rowsFile) const;

private:
    struct Row
    {
        std::string what;
        double ratio = 0;
        Bound bound = Bound::None;
        double target = 0;

        bool met() const;
        const char *metText() const;
        std::string targetText() const;
    };

    std::vector<Row> m_rows;
};
