#pragma once

#include "dates/MonthGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <array>

class CalendarCellAccessible;
class TCalendar;

// The month grid as a screen reader sees it: a table of 7 columns and 7 rows,
// laid out as the grid draws it. Row 0 holds the column headers (the days of
// the week), rows 1 to 6 the body cells; a body cell names its date and the
// one holding the grid's day is selected, and focused while the grid has the
// focus. The children are the 49 cells row by row. The grid's own name and
// description are the widget's accessible name and description.
//
// TCalendar announces its changes itself (see TCalendar::announceSelection):
// a new month resets the table, every move of the selection selects the new
// cell and, with the focus, focuses it.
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

private:
    TCalendar *calendar() const;

    // Made on first asking and registered with QAccessible; 0 until then.
    mutable std::array<QAccessible::Id, MonthGrid::kColumns * MonthGrid::kRows> m_cells{};
};
