// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/MonthGrid.h"

#include "dates/DateValue.h"

#include <algorithm>

namespace {

constexpr int kBodyRows = MonthGrid::kRows - 1;

// The index along one axis of the cell under a coordinate, or -1: a line
// counts with the cell before it, the margin after the last cell with none.
int bandAt(int coordinate, int cellExtent, int lineWidth, int count)
{
    const int band = cellExtent + lineWidth;
    if (coordinate < 0 || cellExtent <= 0)
        return -1;
    const int index = coordinate / band;
    if (index >= count || (index == count - 1 && coordinate - index * band >= cellExtent))
        return -1;
    return index;
}

} // namespace

MonthGrid::MonthGrid(int firstWeekday, int length, int startOfWeek)
    : m_offset(monthOffset(firstWeekday, startOfWeek))
    , m_length(length)
    , m_startOfWeek(startOfWeek)
{
}

MonthGrid MonthGrid::forMonth(int year, int month, int startOfWeek)
{
    return MonthGrid(dayOfWeek(encodeDate(year, month, 1)), daysInMonth(year, month), startOfWeek);
}

int MonthGrid::monthOffset(int firstWeekday, int startOfWeek)
{
    const int offset = 2 - (firstWeekday - startOfWeek + 7) % 7;   // [-4, 2]
    return offset == 2 ? -5 : offset;
}

int MonthGrid::dayAt(GridCell cell) const
{
    if (cell.column < 0 || cell.column >= kColumns || cell.row < 1 || cell.row > kBodyRows)
        return 0;
    const int day = m_offset + cell.column + kColumns * (cell.row - 1);   // [-5, 42]
    return day >= 1 && day <= m_length ? day : 0;
}

GridCell MonthGrid::cellOf(int day) const
{
    const int index = day - m_offset;   // [0, 41]: the offset is at most 1
    return {index % kColumns, index / kColumns + 1};
}

GridCell MonthGrid::move(GridCell from, GridKey key) const
{
    GridCell to = from;
    switch (key) {
    case GridKey::Left: --to.column; break;
    case GridKey::Right: ++to.column; break;
    case GridKey::Up: --to.row; break;
    case GridKey::Down: ++to.row; break;
    case GridKey::PageUp:
        for (to.row = 1; to.row < from.row && !isNumbered(to); ++to.row) {}
        break;
    case GridKey::PageDown:
        for (to.row = kBodyRows; to.row > from.row && !isNumbered(to); --to.row) {}
        break;
    case GridKey::Home:
        for (to.column = 0; to.column < from.column && !isNumbered(to); ++to.column) {}
        break;
    case GridKey::End:
        for (to.column = kColumns - 1; to.column > from.column && !isNumbered(to); --to.column) {}
        break;
    case GridKey::FirstDay: to = cellOf(1); break;
    case GridKey::LastDay: to = cellOf(m_length); break;
    }
    return isNumbered(to) ? to : from;
}

QSize MonthGrid::cellSize(QSize client, int lineWidth)
{
    const int width = (client.width() - (kColumns - 1) * lineWidth) / kColumns;
    const int height = (client.height() - (kRows - 1) * lineWidth) / kRows;
    return {std::max(0, width), std::max(0, height)};
}

QRect MonthGrid::cellRect(GridCell cell, QSize cellSize, int lineWidth)
{
    return {cell.column * (cellSize.width() + lineWidth), cell.row * (cellSize.height() + lineWidth),
            cellSize.width(), cellSize.height()};
}

std::optional<GridCell> MonthGrid::cellAt(QPoint point, QSize cellSize, int lineWidth)
{
    const int column = bandAt(point.x(), cellSize.width(), lineWidth, kColumns);
    const int row = bandAt(point.y(), cellSize.height(), lineWidth, kRows);
    if (column < 0 || row < 0)
        return std::nullopt;
    return GridCell{column, row};
}
