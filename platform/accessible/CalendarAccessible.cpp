#include "accessible/CalendarAccessible.h"

#include "accessible/CalendarCellAccessible.h"
#include "controls/TCalendar.h"
#include "dates/DateForms.h"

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
    return int(m_cells.size());
}

QAccessibleInterface *CalendarAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return cellAt(index / MonthGrid::kColumns, index % MonthGrid::kColumns);
}

int CalendarAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        if (child && m_cells[i] != 0 && QAccessible::accessibleInterface(m_cells[i]) == child)
            return int(i);
    }
    return -1;
}

QAccessibleInterface *CalendarAccessible::focusChild() const
{
    if (!calendar()->hasFocus())
        return QAccessibleWidget::focusChild();
    const GridCell cell = calendar()->selectedCell();
    return cellAt(cell.row, cell.column);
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

QAccessibleInterface *CalendarAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= MonthGrid::kRows || column < 0 || column >= MonthGrid::kColumns)
        return nullptr;
    QAccessible::Id &id = m_cells[std::size_t(MonthGrid::cellIndex({column, row}))];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new CalendarCellAccessible(calendar(), {column, row}));
    return QAccessible::accessibleInterface(id);
}

int CalendarAccessible::selectedCellCount() const
{
    return 1;
}

QList<QAccessibleInterface *> CalendarAccessible::selectedCells() const
{
    const GridCell cell = calendar()->selectedCell();
    return {cellAt(cell.row, cell.column)};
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
    return MonthGrid::kRows;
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

// The cells read the grid afresh at every question; there is nothing to drop.
void CalendarAccessible::modelChange(QAccessibleTableModelChangeEvent *)
{
}
