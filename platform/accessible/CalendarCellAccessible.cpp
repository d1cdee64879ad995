// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible/CalendarCellAccessible.h"

#include "controls/TCalendar.h"
#include "dates/DateForms.h"
#include "dates/DateValue.h"

// The cell stands for a place in the grid, not for a date: its day is looked up in the calendar's
// layout at each question. Methods that need the calendar test it for null first.
CalendarCellAccessible::CalendarCellAccessible(TCalendar *calendar, GridCell cell)
    : m_calendar(calendar)
    , m_cell(cell)
{
}

bool CalendarCellAccessible::isValid() const
{
    return !m_calendar.isNull();
}

// A cell has no QObject of its own. It is reached through the id under which
// CalendarAccessible::gridCell() registers it.
QObject *CalendarCellAccessible::object() const
{
    return nullptr;
}

QWindow *CalendarCellAccessible::window() const
{
    return m_calendar ? m_calendar->window()->windowHandle() : nullptr;
}

QAccessibleInterface *CalendarCellAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *CalendarCellAccessible::parent() const
{
    return table();
}

QAccessibleInterface *CalendarCellAccessible::child(int) const
{
    return nullptr;
}

int CalendarCellAccessible::childCount() const
{
    return 0;
}

int CalendarCellAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

// 0 means no day, either because the place is blank in this month or because the calendar is gone.
int CalendarCellAccessible::day() const
{
    return m_calendar ? m_calendar->layout().dayAt(m_cell) : 0;
}

QString CalendarCellAccessible::text(QAccessible::Text t) const
{
    if (m_calendar && t == QAccessible::Description && !isHeading())
        return m_calendar->dayHint(day());
    if (!m_calendar || t != QAccessible::Name)
        return QString();
    if (isHeading())
        return DateForms::current().dayName(m_calendar->layout().headingWeekday(m_cell.column));
    // A blank cell has an empty name, and must leave here because day 0 makes no date to encode.
    const int shown = day();
    if (shown == 0)
        return QString();
    return DateForms::current().longDate(encodeDate(m_calendar->year(), m_calendar->month(), shown));
}

void CalendarCellAccessible::setText(QAccessible::Text, const QString &)
{
}

QRect CalendarCellAccessible::rect() const
{
    if (!m_calendar)
        return QRect();
    // cellRect() is in the calendar's own coordinates, while accessibility asks for screen
    // coordinates. Moving the corner is enough, as the size stays the same.
    const QRect local = m_calendar->cellRect(m_cell);
    return QRect(m_calendar->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role CalendarCellAccessible::role() const
{
    return isHeading() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

QAccessible::State CalendarCellAccessible::state() const
{
    QAccessible::State state;
    if (!m_calendar)
        return state;
    state.invisible = !m_calendar->isVisible();
    state.disabled = !m_calendar->isEnabled();
    state.readOnly = true;
    // A cell without a day keeps only the flags set above, so it is never reported as selectable
    // or focusable. Focus follows the selection: the selected day has it while the calendar widget
    // does.
    if (day() != 0) {
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        state.focused = state.selected && m_calendar->hasFocus();
    }
    return state;
}

// A heading is a column's header, not a cell of the table's rows.
void *CalendarCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface && !isHeading())
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

bool CalendarCellAccessible::isSelected() const
{
    return m_calendar && !isHeading() && m_calendar->selectedCell() == m_cell;
}

QList<QAccessibleInterface *> CalendarCellAccessible::columnHeaderCells() const
{
    // The table's first children are the headings, column by column.
    QAccessibleInterface *grid = table();
    if (isHeading() || !grid)
        return {};
    // A heading's child index equals its column, so a cell in column 3 gets child(3), the grid
    // cell at column 3, row 0.
    return {grid->child(m_cell.column)};
}

QList<QAccessibleInterface *> CalendarCellAccessible::rowHeaderCells() const
{
    return {};
}

int CalendarCellAccessible::columnIndex() const
{
    return m_cell.column;
}

int CalendarCellAccessible::rowIndex() const
{
    // Undoes the row + 1 of CalendarAccessible::cellAt(): grid row 1 is table row 0. A heading
    // would give -1, but interface_cast() does not offer it as a table cell.
    return m_cell.row - 1;
}

int CalendarCellAccessible::columnExtent() const
{
    return 1;
}

int CalendarCellAccessible::rowExtent() const
{
    return 1;
}

QAccessibleInterface *CalendarCellAccessible::table() const
{
    // Asks QAccessible for the calendar's interface each time instead of keeping a pointer to it.
    return m_calendar ? QAccessible::queryAccessibleInterface(m_calendar) : nullptr;
}
