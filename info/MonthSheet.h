// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class DateForms;

// One month as a sheet of text for a terminal, laid out as the window's grid
// lays it out with Monday first: a title, a heading of abbreviated day names,
// one line per week that holds a day of the month with the week's number in
// front, then the month's Easter Sunday and the days on which the moon
// reaches one of its four principal phases.
class MonthSheet
{
public:
    // How today's day is set apart.
    enum class TodayMark : std::uint8_t {
        Brackets,       // "[15]": readable in a file or a pipe
        ReverseVideo,   // the terminal's reverse video around the number
    };

    struct Week
    {
        // The number the window's caption shows for each of the week's days.
        int number = 0;
        // The days of the month from Monday to Sunday, 0 where the week
        // reaches into the month before or after.
        std::array<int, 7> days{};
    };

    struct MoonChange
    {
        int day = 0;
        int eighth = 0;   // 0 new moon, 2 first quarter, 4 full moon, 6 last quarter
    };

    // A month of the years 1 to 9999.
    MonthSheet(int year, int month);

    int year() const { return m_year; }
    int month() const { return m_month; }

    // The weeks that hold a day of the month: four to six.
    const std::vector<Week> &weeks() const { return m_weeks; }

    // The day of Easter Sunday in this month, or 0.
    int easterDay() const { return m_easterDay; }

    // The days whose eighth of the lunation, at midnight by the window's moon,
    // is 0, 2, 4 or 6 while the day before had another, in the order of the
    // days. Before 1 January of the year 1 the moon's count runs on into the
    // year 0 as for any other year.
    const std::vector<MoonChange> &moonChanges() const { return m_moonChanges; }

    // The sheet's lines without their line ends, in the names of `forms`'
    // locale. today is the day to mark, 0 for none. Easter Sunday carries a
    // "*" after its number unless brackets mark it as today. The grid's
    // columns line up on a terminal however wide the locale's names are:
    // each starts at the same terminal column on every line. Blanks at the
    // end of a line are left out.
    QStringList lines(const DateForms &forms, int today, TodayMark mark) const;

private:
    int m_year = 1;
    int m_month = 1;
    std::vector<Week> m_weeks;
    int m_easterDay = 0;
    std::vector<MoonChange> m_moonChanges;
};
