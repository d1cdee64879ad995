// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dates/MonthGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <array>

class CalendarCellAccessible;
class TCalendar;

// The month grid as a screen reader sees it: a table of 6 rows and 7 columns,
// the body of the grid as it is drawn, whose columns have the heading cells
// (the days of the week) as their headers. The children are the 7 headings,
// then the cells that hold a day, in the order of the days (see
// TCalendar::dayChild); the blank cells around the month are no children, the
// table only answers for them when asked for their place. The cell holding
// the grid's day is the selected one, and the focused one while the grid has
// the focus. The grid's own name and description are the widget's accessible
// name and description.
//
// TCalendar announces its changes itself (see TCalendar::announceSelection).
class CalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit CalendarAccessible(TCalendar *calendar);
    ~CalendarAccessible() override;

    // QAccessibleInterface
    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    // The heading cell of a column, [0, 6].
    QAccessibleInterface *heading(int column) const;

private:
    TCalendar *calendar() const;
    // The interface of a cell of the grid, headings included; made on first
    // asking and registered with QAccessible.
    QAccessibleInterface *gridCell(GridCell cell) const;

    mutable std::array<QAccessible::Id, MonthGrid::kColumns * MonthGrid::kRows> m_cells{};
};
