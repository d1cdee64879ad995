// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>

// A cell of the month grid: column 0 to 6; row 0 is the heading, 1 to 6 the body.
struct GridCell
{
    int column = 0;
    int row = 0;

    friend bool operator==(GridCell, GridCell) = default;
};

// The keys that move the selection inside the body.
enum class GridKey : std::uint8_t {
    Left,       // one cell left, in the same row
    Right,      // one cell right, in the same row
    Up,         // one row (a week) up, in the same column
    Down,       // one row (a week) down, in the same column
    PageUp,     // the topmost numbered cell of the column
    PageDown,   // the bottommost numbered cell of the column
    Home,       // the first numbered cell of the row
    End,        // the last numbered cell of the row
    FirstDay,   // day 1 (Ctrl+Home)
    LastDay,    // the month's last day (Ctrl+End)
};

// One month laid out in 7 columns under a heading row, the days seven to a
// row, day 1 in row 1 under the heading of its own weekday. Pure arithmetic:
// which day a cell shows, which cell a day takes, how the keys move, and where
// the cells lie for a given client size and grid-line width.
class MonthGrid
{
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 7;   // the heading and six body rows

    // A cell's place in the grid counted row by row from the heading's first.
    static constexpr int cellIndex(GridCell cell) { return cell.row * kColumns + cell.column; }

    // firstWeekday: the weekday of day 1, 1 = Sunday ... 7 = Saturday;
    // length: the days of the month, 28 to 31; startOfWeek: the weekday of
    // column 0, 0 = Sunday ... 6 = Saturday.
    MonthGrid(int firstWeekday, int length, int startOfWeek);

    // The grid of a month of the years 1 to 9999.
    static MonthGrid forMonth(int year, int month, int startOfWeek);

    // The number shown in column 0 of row 1 (blank unless it is 1):
    // 2 - ((firstWeekday - startOfWeek + 7) mod 7), with 2 taken as -5 so that
    // day 1 never falls into row 0.                                    [-5, 1]
    static int monthOffset(int firstWeekday, int startOfWeek);

    int offset() const { return m_offset; }
    int length() const { return m_length; }

    // The weekday named by the heading of a column, 0 = Sunday ... 6 = Saturday.
    int headingWeekday(int column) const { return (m_startOfWeek + column) % kColumns; }

    // The day a body cell shows, or 0 for a blank cell, a heading cell or a
    // cell outside the grid.
    int dayAt(GridCell cell) const;

    // The cell of a day of the month; the day must be 1 to length().
    GridCell cellOf(int day) const;

    // Where a key takes the selection from a numbered cell. Moves stop at the
    // body's edges without wrapping, and a move onto a blank cell is refused:
    // both give back the cell the move started from.
    GridCell move(GridCell from, GridKey key) const;

    // The size of every cell for a client area:
    // ((width - 6 lineWidth) div 7) x ((height - 6 lineWidth) div 7), never
    // below zero. What the divisions leave over stays blank at the right and
    // the bottom.
    static QSize cellSize(QSize client, int lineWidth);

    // A cell's rectangle in client coordinates: the cells follow each other
    // with a grid line of lineWidth pixels between two neighbours.
    static QRect cellRect(GridCell cell, QSize cellSize, int lineWidth);

    // The cell under a client point. A grid line belongs to the cell before
    // it; the blank margin at the right and bottom, and anything outside the
    // client area, to no cell.
    static std::optional<GridCell> cellAt(QPoint point, QSize cellSize, int lineWidth);

private:
    bool isNumbered(GridCell cell) const { return dayAt(cell) != 0; }

    int m_offset = 1;
    int m_length = 31;
    int m_startOfWeek = 0;
};
