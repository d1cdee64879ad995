// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dates/MonthGrid.h"

#include <QAccessibleInterface>
#include <QPointer>

class TCalendar;

// One cell of the month grid as a screen reader sees it. A heading cell is a
// column header named by the full name of its weekday; a body cell is a table
// cell in the table's row one above its row in the grid, named by its date in
// the locale's long form, a blank cell by nothing; a body cell's description
// is the grid's hint for its day (TCalendar::dayHint). The texts and
// states are read from the grid at every question, so a cell never goes stale
// when the month changes. Cells have no QObject of their own: the grid's
// table interface makes, registers and deletes them.
class CalendarCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    CalendarCellAccessible(TCalendar *calendar, GridCell cell);

    // QAccessibleInterface
    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface *table() const override;

private:
    bool isHeading() const { return m_cell.row == 0; }
    // The day the cell shows in the grid's month, 0 for a heading or blank.
    int day() const;

    QPointer<TCalendar> m_calendar;
    GridCell m_cell;
};
