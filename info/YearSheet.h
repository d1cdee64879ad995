// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "info/MonthSheet.h"

#include <QStringList>

#include <vector>

class DateForms;

// A whole year as text for a terminal: the twelve months three across, each
// with its week numbers in front and the marks of MonthSheet ("*" Easter
// Sunday, "+" a national holiday) in a narrower cell than MonthSheet's, then
// the notes of Easter and of each holiday.
class YearSheet
{
public:
    // A year of 1 to 9999.
    explicit YearSheet(int year);

    // The lines without their line ends, in the names of `forms`' locale: the
    // year, then four bands of three months (their names, the locale's narrow
    // day names, six lines of weeks), a blank line and the notes. Blanks at
    // the end of a line are left out. Where the locale's narrow names take at
    // most two columns (as in Italian) no line is wider than 76 terminal
    // columns.
    QStringList lines(const DateForms &forms) const;

private:
    int m_year = 1;
    std::vector<MonthSheet> m_months;
};
