// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dates/DateValue.h"
#include "dates/MonthGrid.h"

#include <QDate>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The main window as the random operations expect it, worked out with QDate
// apart from the program's own date code, and what that rests on: the range
// of dates, the texts the window shows, the grid's geometry.

inline const QDate kEpoch(1899, 12, 30);   // day 0 of a TDateValue
inline const QDate kFirst(1, 1, 1);
inline const QDate kLast(9999, 12, 31);
inline const QString kEncodeError = QStringLiteral("Invalid argument to date encode");
inline const QString kClockCaption = QStringLiteral("&Orologio");
inline const QString kCalendarCaption = QStringLiteral("Calendario");

// The main window's grid as described: a 2-pixel border, then 7 x 7 cells of
// 36 x 29 pixels with 2-pixel lines between them; a line belongs to the cell
// before it, the margin left at the right and bottom to no cell.
inline const QPoint kGridOnWindow(4, 26);
inline constexpr int kBorder = 2;
inline constexpr int kCellWidth = 36;
inline constexpr int kCellHeight = 29;
inline constexpr int kLine = 2;
inline constexpr int kClientWidth = 265;
inline constexpr int kClientHeight = 219;

enum class Part : std::uint8_t { Year, Month, Day };

// The day of a date value; its time of day is dropped.
QDate dayOf(TDateValue value);

// The date value of a day at midnight.
double valueOf(QDate day);

// A day as YYYY-MM-DD, for the failure reports.
QString iso(QDate day);

// Days as a bracketed list of YYYY-MM-DD, for the failure reports.
QString isoList(const QList<QDate> &days);

// Easter Sunday by the anonymous Gregorian algorithm of Meeus, Astronomical
// Algorithms, chapter 8: another computation than the program's Algorithm E.
QDate easterSunday(int year);

// ISO 8601's week, with the weeks that fall into another year and week 53
// counted as 1.
int weekNumber(QDate day);

// The cell in which a day stands in its month's grid; row 0 holds the
// weekdays.
GridCell cellOfDay(QDate day);

// The day a cell shows in the month of day, or 0.
int dayAt(QDate day, GridCell cell);

// The cell under a point of the grid, none on its margin or outside it.
std::optional<GridCell> cellUnder(QPoint point);

// The year buttons, as described, cover the grid's top row of pixels: a
// click there is a year command. Gives -1 or +1 for a point of the grid
// under one of them, 0 elsewhere.
int yearButtonOver(QPoint point);

// The top-left pixel of a cell on the grid.
QPoint cellOrigin(GridCell cell);

// The name of a part, for the failure reports.
const char *partName(Part part);

// The day a grid key leads to from a day of its month, by the grid's
// contract: moves stay in the body and never land on a blank cell.
int moveFrom(QDate day, GridKey move);

// What the window should hold and what one operation should do to it.
class WindowModel
{
public:
    explicit WindowModel(QDate today)
        : date(today)
    {
    }

    QDate date;
    bool useCurrentDate = true;
    bool clockShown = false;
    QString clockCaption = kClockCaption;
    bool updated = false;   // a change event has run since the window was made
    bool typed[2] = {};     // the user has typed into Memo1, Memo2 since the last change event
    int wheel = 0;          // eighths of a degree not yet turned into moves

    // Of the current operation.
    QList<QDate> changes;
    QStringList reports;   // what reaches the error box
    int boxes = 0;

    // Starts an operation: nothing changed, reported or shown yet.
    void begin();

    // A part write: false when it fails; ignored writes succeed.
    bool write(Part part, int value);
    // A whole-date assignment: false when the value is no date of the range.
    bool assign(double value);
    // A step of months or years, as the grid takes it: false past the range.
    bool stepMonth(int delta);
    bool stepYear(int delta);

    // The buttons' commands, and the reports they leave.
    void yearCommand(int delta);
    void monthCommand(int delta);
    void todayCommand(QDate today);
    void clockCommand();
    void infoCommand();

    // A letter left to the window: the button it is the access key of.
    void letter(QChar c, QDate today);
    // A grid move to a day of the month.
    void moveTo(int day);
    // A wheel turn in eighths of a degree; every 120 move a week.
    void turnWheel(int delta);
    // A press, moves with the button held, and the release: the selection
    // follows the numbered cells while a press on the body tracks.
    void drag(const QList<QPoint> &points);

private:
    void store(QDate next);
};
