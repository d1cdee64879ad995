// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// Blank cells before day 1 in a grid whose weeks start on Monday.
int lead(QDate day)
{
    // dayOfWeek gives Monday as 1, so the result runs from 0 to 6: 1 April 2005 is a Friday, 5 - 1
    // = 4.
    return QDate(day.year(), day.month(), 1).dayOfWeek() - 1;
}

} // namespace

QDate dayOf(TDateValue value)
{
    return kEpoch.addDays(qint64(value));
}

double valueOf(QDate day)
{
    return double(kEpoch.daysTo(day));
}

QString iso(QDate day)
{
    return day.isValid() ? day.toString(Qt::ISODate) : u"(no date)"_s;
}

QString isoList(const QList<QDate> &days)
{
    QStringList texts;
    for (const QDate &day : days)
        texts << iso(day);
    return u"["_s + texts.join(u", "_s) + u"]"_s;
}

QDate easterSunday(int year)
{
    // For 2005, a = 10, b = 20, d = 5 and g = 6 give h = 214 % 30 = 4; then l = 1, m = 0 and n =
    // 119, month 119 / 31 = 3, day 119 % 31 + 1 = 27.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return QDate(year, n / 31, n % 31 + 1);
}

int weekNumber(QDate day)
{
    int isoYear = 0;
    const int week = day.weekNumber(&isoYear);
    return week == 53 || isoYear != day.year() ? 1 : week;
}

GridCell cellOfDay(QDate day)
{
    const int index = lead(day) + day.day() - 1;
    return {index % 7, index / 7 + 1};
}

int dayAt(QDate day, GridCell cell)
{
    if (cell.row < 1)
        return 0;
    // The inverse of cellOfDay: 2 April 2005 stands in column 5, row 1, and 0 + 5 - 4 + 1 = 2.
    // Blanks before the 1st give less than 1, those after the month more than its length.
    const int n = 7 * (cell.row - 1) + cell.column - lead(day) + 1;
    return n >= 1 && n <= day.daysInMonth() ? n : 0;
}

std::optional<GridCell> cellUnder(QPoint point)
{
    const int x = point.x() - kBorder;
    const int y = point.y() - kBorder;
    // Negative offsets must go before the divisions, which round toward zero and would put -1 into
    // column or row 0.
    if (x < 0 || y < 0 || x >= kClientWidth || y >= kClientHeight)
        return std::nullopt;
    const int column = x / (kCellWidth + kLine);
    const int row = y / (kCellHeight + kLine);
    if (column > 6 || row > 6 || (column == 6 && x % (kCellWidth + kLine) >= kCellWidth)
        || (row == 6 && y % (kCellHeight + kLine) >= kCellHeight))
        return std::nullopt;
    return GridCell{column, row};
}

int yearButtonOver(QPoint point)
{
    // The buttons' rectangles end at window row 26, where the grid begins, so only y = 0 of the
    // grid can hit one.
    const QPoint onWindow = point + kGridOnWindow;
    if (QRect(4, 2, 134, 25).contains(onWindow))
        return -1;
    if (QRect(138, 2, 134, 25).contains(onWindow))
        return +1;
    return 0;
}

QPoint cellOrigin(GridCell cell)
{
    return {kBorder + cell.column * (kCellWidth + kLine), kBorder + cell.row * (kCellHeight + kLine)};
}

const char *partName(Part part)
{
    switch (part) {
    case Part::Year: return "Year";
    case Part::Month: return "Month";
    case Part::Day: return "Day";
    }
    return "?";
}

int moveFrom(QDate day, GridKey move)
{
    const int d = day.day();
    const int length = day.daysInMonth();
    const int column = day.dayOfWeek() - 1;   // Monday first
    // A move that would leave the month or its week gives d back. From 2 April 2005, column 5,
    // Home gives max(1, -3) = 1 and End min(30, 3) = 3; PageUp from a 31st gives 30 % 7 + 1 = 3.
    switch (move) {
    case GridKey::Left: return column > 0 && d > 1 ? d - 1 : d;
    case GridKey::Right: return column < 6 && d < length ? d + 1 : d;
    case GridKey::Up: return d > 7 ? d - 7 : d;
    case GridKey::Down: return d + 7 <= length ? d + 7 : d;
    case GridKey::PageUp: return (d - 1) % 7 + 1;
    case GridKey::PageDown: return d + 7 * ((length - d) / 7);
    case GridKey::Home: return std::max(1, d - column);
    case GridKey::End: return std::min(length, d + 6 - column);
    case GridKey::FirstDay: return 1;
    case GridKey::LastDay: return length;
    }
    return d;
}

void WindowModel::begin()
{
    changes.clear();
    reports.clear();
    boxes = 0;
}

bool WindowModel::write(Part part, int value)
{
    int y = date.year();
    int m = date.month();
    int d = date.day();
    int &target = part == Part::Year ? y : part == Part::Month ? m : d;
    // Ignored values succeed without a change event; year 0 is among them, year 10000 is not.
    if (value < 1 || value == target || (part == Part::Month && value > 12)
        || (part == Part::Day && value > date.daysInMonth()))
        return true;
    target = value;
    // Only the local copies have changed so far, so a failure, such as month 2 on a 31st, leaves
    // the date alone.
    if (y > 9999 || !QDate::isValid(y, m, d))
        return false;
    const QDate next(y, m, d);
    // Only a part write clears this; assign and stepMonth store without touching it.
    useCurrentDate = false;
    store(next);
    return true;
}

bool WindowModel::assign(double value)
{
    // NaN would pass both range comparisons below and reach the integer conversion in dayOf.
    if (!std::isfinite(value))
        return false;
    const double whole = std::trunc(value);
    if (whole < valueOf(kFirst) || whole > valueOf(kLast))
        return false;
    store(dayOf(whole));
    return true;
}

bool WindowModel::stepMonth(int delta)
{
    // Months counted from January of year 0: January 2005 less one is 24059, year 2004 and
    // remainder 11, December. Year 1 starts at 12.
    const int index = date.year() * 12 + date.month() - 1 + delta;
    if (index < 12 || index >= 10000 * 12)
        return false;
    const QDate first(index / 12, index % 12 + 1, 1);
    store(QDate(first.year(), first.month(), std::min(date.day(), first.daysInMonth())));
    return true;
}

bool WindowModel::stepYear(int delta)
{
    // The 29th is given up first, even when the target is a leap year, so this step records two
    // changes.
    if (date.month() == 2 && date.day() == 29)
        write(Part::Day, 28);
    return write(Part::Year, date.year() + delta);
}

void WindowModel::yearCommand(int delta)
{
    // The clock closes even when the step fails, but the caption is reset only on success.
    clockShown = false;
    if (stepYear(delta))
        clockCaption = kClockCaption;
    else
        reports << kEncodeError + u'.';
}

void WindowModel::monthCommand(int delta)
{
    if (!stepMonth(delta))
        reports << kEncodeError + u'.';
}

void WindowModel::todayCommand(QDate today)
{
    // Day 1 exists in every month, so the year and month writes can't form an invalid date. Parts
    // already equal record nothing, which leaves zero to four changes.
    write(Part::Day, 1);
    write(Part::Year, today.year());
    write(Part::Month, today.month());
    write(Part::Day, today.day());
}

void WindowModel::clockCommand()
{
    clockShown = !clockShown;
    clockCaption = clockShown ? kCalendarCaption : kClockCaption;
}

void WindowModel::infoCommand()
{
    clockShown = false;
    clockCaption = kClockCaption;
    ++boxes;
}

void WindowModel::letter(QChar c, QDate today)
{
    if (c == u'o') {
        // The caption decides, not clockShown: only kClockCaption carries an access key, and
        // yearCommand can leave the two out of step.
        if (clockCaption == kClockCaption)
            clockCommand();
        else
            todayCommand(today);
    } else if (c == u'i') {
        infoCommand();
    }
}

void WindowModel::moveTo(int day)
{
write(Part::Day, day);
}

void WindowModel::turnWheel(int delta)
{
    wheel += delta;
    // The remainder waits for the next turn: 180 moves up once and keeps 60. A move stopped at the
    // month's edge still uses up its 120.
    while (std::abs(wheel) >= 120) {
        const bool up = wheel > 0;
        wheel += up ? -120 : 120;
        moveTo(moveFrom(date, up ? GridKey::Up : GridKey::Down));
    }
}

void WindowModel::drag(const QList<QPoint> &points)
{
    const std::optional<GridCell> pressed = cellUnder(points.first());
    if (!pressed || pressed->row < 1)
        return;
    // Blank cells, headings and margins keep the last day reached, and the single move at the end
    // records at most one change.
    int selected = date.day();
    for (const QPoint &point : points) {
        if (const std::optional<GridCell> cell = cellUnder(point)) {
            if (const int day = dayAt(date, *cell))
                selected = day;
        }
    }
    moveTo(selected);
}

void WindowModel::store(QDate next)
{
    date = next;
    changes << next;
    updated = true;
    typed[0] = typed[1] = false;
}
