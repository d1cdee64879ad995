// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible/CalendarAccessible.h"

#include "accessible/CalendarCellAccessible.h"
#include "controls/TCalendar.h"
#include "dates/DateForms.h"
#include "dates/DateValue.h"

CalendarAccessible::CalendarAccessible(TCalendar *calendar)
    : QAccessibleWidget(calendar, QAccessible::Table)
{
}

// The cells die with the table; QAccessible may have let some go already at
// the application's end, which deleteAccessibleInterface allows for.
CalendarAccessible::~CalendarAccessible()
{
    for (const QAccessible::Id id : m_cells) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

TCalendar *CalendarAccessible::calendar() const
{
    return static_cast<TCalendar *>(widget());
}

QAccessible::Role CalendarAccessible::role() const
{
    return QAccessible::Table;
}

int CalendarAccessible::childCount() const
{
    return MonthGrid::kColumns + daysInMonth(calendar()->year(), calendar()->month());
}

QAccessibleInterface *CalendarAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (index < MonthGrid::kColumns)
        return heading(index);
    const int day = index - TCalendar::dayChild(1) + 1;
    return gridCell(calendar()->layout().cellOf(day));
}

int CalendarAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    const MonthGrid grid = calendar()->layout();
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        if (m_cells[i] == 0 || QAccessible::accessibleInterface(m_cells[i]) != child)
            continue;
        const GridCell cell{int(i) % MonthGrid::kColumns, int(i) / MonthGrid::kColumns};
        if (cell.row == 0)
            return cell.column;
        const int day = grid.dayAt(cell);
        return day == 0 ? -1 : TCalendar::dayChild(day);
    }
    return -1;
}

QAccessibleInterface *CalendarAccessible::focusChild() const
{
    if (!calendar()->hasFocus())
        return QAccessibleWidget::focusChild();
    return gridCell(calendar()->selectedCell());
}

void *CalendarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *CalendarAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface *CalendarAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface *CalendarAccessible::heading(int column) const
{
    if (column < 0 || column >= MonthGrid::kColumns)
        return nullptr;
    return gridCell({column, 0});
}

// Table rows are the grid's body rows: row 0 of the table is row 1 of the grid.
QAccessibleInterface *CalendarAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return gridCell({column, row + 1});
}

QAccessibleInterface *CalendarAccessible::gridCell(GridCell cell) const
{
    QAccessible::Id &id = m_cells[std::size_t(MonthGrid::cellIndex(cell))];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new CalendarCellAccessible(calendar(), cell));
    return QAccessible::accessibleInterface(id);
}

int CalendarAccessible::selectedCellCount() const
{
    return 1;
}

QList<QAccessibleInterface *> CalendarAccessible::selectedCells() const
{
    return {gridCell(calendar()->selectedCell())};
}

QString CalendarAccessible::columnDescription(int column) const
{
    if (column < 0 || column >= MonthGrid::kColumns)
        return QString();
    return DateForms::current().dayName(calendar()->layout().headingWeekday(column));
}

QString CalendarAccessible::rowDescription(int) const
{
    return QString();
}

int CalendarAccessible::selectedColumnCount() const
{
    return 0;
}

int CalendarAccessible::selectedRowCount() const
{
    return 0;
}

int CalendarAccessible::columnCount() const
{
    return MonthGrid::kColumns;
}

int CalendarAccessible::rowCount() const
{
    return MonthGrid::kRows - 1;
}

QList<int> CalendarAccessible::selectedColumns() const
{
    return {};
}

QList<int> CalendarAccessible::selectedRows() const
{
    return {};
}

bool CalendarAccessible::isColumnSelected(int) const
{
    return false;
}

bool CalendarAccessible::isRowSelected(int) const
{
    return false;
}

// Only a day is ever selected, and only by the grid's own writes.
bool CalendarAccessible::selectRow(int)
{
    return false;
}

bool CalendarAccessible::selectColumn(int)
{
    return false;
}

bool CalendarAccessible::unselectRow(int)
{
    return false;
}

bool CalendarAccessible::unselectColumn(int)
{
    return false;
}

// The cells read the grid afresh at every question, but a screen reader keeps
// what it heard of each: after a new month or StartOfWeek the cells are made
// anew, so that none of them answers to a name it had before.
void CalendarAccessible::modelChange(QAccessibleTableModelChangeEvent *)
{
    for (QAccessible::Id &id : m_cells) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
        id = 0;
    }
}
