// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/MonthGrid.h"

#include <QDate>
#include <QtTest>

// Checks the month grid: seven columns, a heading in row 0 and day numbers in rows 1 to 6, with
// the week starting on a chosen weekday. A grid comes from a year and month or directly from first
// weekday, length and first column; cellOf and dayAt then translate between days and cells, and
// move takes a cell and a GridKey to another cell. The helpers below work out the same columns and
// moves from day numbers alone, as a second opinion for the exhaustive tests. Cell sizes and pixel
// hits are checked apart from any month. GridKey is declared to the meta-type system because it
// serves as a column type.
Q_DECLARE_METATYPE(GridKey)

namespace {

// The weekday of a day from its month's first weekday, 0 = Sunday ... 6 = Saturday.
int weekdayOf(int firstWeekday, int day)
{
    // firstWeekday counts from 1 for Sunday while the result counts from 0, hence the first - 1.
    // With a Sunday 1st, day 31 gives (0 + 30) % 7 = 2, a Tuesday.
    return (firstWeekday - 1 + day - 1) % 7;
}

// The column a day takes, counted from startOfWeek.
int columnOf(int firstWeekday, int day, int startOfWeek)
{
    // The + 7 keeps the left side of % from going negative: Sunday under Monday columns gives (0 -
    // 1 + 7) % 7 = 6, the last column.
    return (weekdayOf(firstWeekday, day) - startOfWeek + 7) % 7;
}

// Where each key lands, worked on day numbers alone: a week is 7 days, a
// row holds the days of one week, a column the days 7 apart.
int expectedMove(int firstWeekday, int length, int startOfWeek, int day, GridKey key)
{
    const int column = columnOf(firstWeekday, day, startOfWeek);
    switch (key) {
    // A move off the row or onto a blank cell leaves the day where it is, with no wrap to the row
    // above. The next three keys keep the same rule.
    case GridKey::Left: return column == 0 || day == 1 ? day : day - 1;
    case GridKey::Right: return column == 6 || day == length ? day : day + 1;
    case GridKey::Up: return day - 7 < 1 ? day : day - 7;
    case GridKey::Down: return day + 7 > length ? day : day + 7;
    // Days in one column share their remainder by 7, so this is the lowest of them: from 26, 25 %
    // 7 + 1 = 5.
    case GridKey::PageUp: return (day - 1) % 7 + 1;
    // Adds as many whole weeks as still fit: from 5 in a month of 31 days, 26 / 7 = 3 weeks lead
    // to 26.
    case GridKey::PageDown: return day + 7 * ((length - day) / 7);
    // The first row may begin with blanks, which the limit skips: day 1 in column 6 would
    // otherwise give -5. End is limited in the same way at the month's last day.
    case GridKey::Home: return std::max(1, day - column);
    case GridKey::End: return std::min(length, day + 6 - column);
    case GridKey::FirstDay: return 1;
    case GridKey::LastDay: return length;
    }
    // The switch has no default, so that a compiler can warn about a key without a case. -1 is no
    // day number and fails the comparison.
    return -1;
}

// movesOfEveryShape tries the keys listed here, so a key added to GridKey has to be added here as
// well as to expectedMove.
constexpr GridKey kAllKeys[] = {GridKey::Left, GridKey::Right, GridKey::Up, GridKey::Down, GridKey::PageUp,
                                GridKey::PageDown, GridKey::Home, GridKey::End, GridKey::FirstDay, GridKey::LastDay};

} // namespace

class TestMonthGrid : public QObject
{
    Q_OBJECT

private slots:
    void offsets_data();
    void offsets();
    void february2010FillsFourRows();
    void may2005ReachesRowSix();
    void everyMonthOfEveryYear();
    void cellSize_data();
    void cellSize();
    void cellsAndLinesCoverTheClient();
    void moves_data();
    void moves();
    void movesOfEveryShape();
};

void TestMonthGrid::offsets_data()
{
    // The two weekday scales differ: firstWeekday runs from 1 for Sunday to 7 for Saturday,
    // startOfWeek from 0 for Sunday to 6 for Saturday.
    QTest::addColumn<int>("firstWeekday");
    QTest::addColumn<int>("startOfWeek");
    QTest::addColumn<int>("offset");

    // The offset is the day number that column 0 of row 1 would carry, 1 minus the column of day
    // 1. Here day 1 stands in column 6, so it is 1 - 6 = -5.
    QTest::newRow("Sunday 1st, Monday columns: last column") << 1 << 1 << -5;
    QTest::newRow("Monday 1st, Monday columns: first column") << 2 << 1 << 1;
    QTest::newRow("Tuesday 1st, Monday columns") << 3 << 1 << 0;
    QTest::newRow("Saturday 1st, Monday columns") << 7 << 1 << -4;
    QTest::newRow("Sunday 1st, Sunday columns") << 1 << 0 << 1;
    QTest::newRow("Saturday 1st, Sunday columns") << 7 << 0 << -5;
    QTest::newRow("Friday 1st, Saturday columns") << 6 << 6 << -5;
    QTest::newRow("Saturday 1st, Saturday columns") << 7 << 6 << 1;
}

void TestMonthGrid::offsets()
{
    QFETCH(int, firstWeekday);
    QFETCH(int, startOfWeek);
    QFETCH(int, offset);
    QCOMPARE(MonthGrid::monthOffset(firstWeekday, startOfWeek), offset);
    // The length of 30 has no part in the expected offset; the constructor must arrive at the same
    // number as the static function.
    const MonthGrid grid(firstWeekday, 30, startOfWeek);
    QCOMPARE(grid.offset(), offset);
    QCOMPARE(grid.cellOf(1), (GridCell{columnOf(firstWeekday, 1, startOfWeek), 1}));
}

// 1 February 2010 is a Monday: 28 days fill rows 1 to 4 exactly.
void TestMonthGrid::february2010FillsFourRows()
{
    const MonthGrid grid = MonthGrid::forMonth(2010, 2, 1);
    QCOMPARE(grid.offset(), 1);
    for (int r = 1; r <= 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            // Row 4 ends with 1 + 6 + 7 x 3 = 28, the last day. A cell without a number gives 0,
            // as in rows 5 and 6.
            const int expected = r <= 4 ? 1 + c + 7 * (r - 1) : 0;
            QCOMPARE(grid.dayAt({c, r}), expected);
        }
    }
}

// 1 May 2005 is a Sunday: with Monday columns day 1 stands last in row 1 and
// day 31 in column 1 of row 6.
void TestMonthGrid::may2005ReachesRowSix()
{
    const MonthGrid grid = MonthGrid::forMonth(2005, 5, 1);
    QCOMPARE(grid.offset(), -5);
    QCOMPARE(grid.cellOf(1), (GridCell{6, 1}));
    QCOMPARE(grid.cellOf(31), (GridCell{1, 6}));
    QCOMPARE(grid.dayAt({1, 6}), 31);
    QCOMPARE(grid.dayAt({2, 6}), 0);
    // A blank ahead of day 1, where counting on from the offset alone would give -5 + 5 = 0 in any
    // case; the cell {2, 6} above is past the end and would give 32.
    QCOMPARE(grid.dayAt({5, 1}), 0);
    QCOMPARE(grid.dayAt({6, 0}), 0);   // the heading shows no number
    QCOMPARE(grid.headingWeekday(0), 1);
    QCOMPARE(grid.headingWeekday(6), 0);
}

// Every month of the years 1 to 9999, with each first column: each day stands
// under the heading of its own weekday (after QDate), day 1 in row 1, the days
// seven to a row, and exactly the month's days numbered.
void TestMonthGrid::everyMonthOfEveryYear()
{
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const QDate first(year, month, 1);
            // QDate counts from 1 for Monday to 7 for Sunday, so % 7 turns Sunday into 0. Unlike
            // the other firstWeekday values in these tests, this one starts from 0, as
            // headingWeekday does.
            const int firstWeekday = first.dayOfWeek() % 7;   // 0 = Sunday
            const int length = first.daysInMonth();
            for (int start = 0; start < 7; ++start) {
                const MonthGrid grid = MonthGrid::forMonth(year, month, start);
                // Results are gathered in one flag and reported once per grid, since the loops
                // build 9999 x 12 x 7 = 839,916 grids.
                bool ok = grid.length() == length && grid.cellOf(1).row == 1;
                GridCell previous{-1, 1};
                for (int day = 1; ok && day <= length; ++day) {
                    const GridCell cell = grid.cellOf(day);
                    // The cell after the previous one: one column on, or column 0 of the next row
                    // after column 6. Day 1 is exempt from this check because it may stand in any
                    // column.
                    const GridCell next = previous.column == 6 ? GridCell{0, previous.row + 1}
                                                               : GridCell{previous.column + 1, previous.row};
                    ok = grid.headingWeekday(cell.column) == (firstWeekday + day - 1) % 7 && grid.dayAt(cell) == day
                        && (day == 1 || cell == next) && cell.row <= 6;
                    previous = cell;
                }
                // Counts numbers over the whole grid, heading row included. The day loop looks at
                // the days' own cells and would miss a number shown in a cell that should be
                // blank.
                int numbered = 0;
                for (int r = 0; r < MonthGrid::kRows; ++r)
                    for (int c = 0; c < MonthGrid::kColumns; ++c)
                        numbered += grid.dayAt({c, r}) != 0;
                if (!ok || numbered != length)
                    QFAIL(qPrintable(QStringLiteral("%1-%2, columns from %3").arg(year).arg(month).arg(start)));
            }
        }
    }
}

void TestMonthGrid::cellSize_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<QSize>("cell");

    // Seven cells share what the six lines between them leave: (265 - 6 x 2) / 7 = 36 and (219 - 6
    // x 2) / 7 = 29, rounded down.
    QTest::newRow("the main window's grid") << QSize(265, 219) << 2 << QSize(36, 29);
    QTest::newRow("thin lines") << QSize(265, 219) << 1 << QSize(37, 30);
    QTest::newRow("no lines") << QSize(265, 219) << 0 << QSize(37, 31);
    QTest::newRow("exact fit") << QSize(7 * 20 + 6 * 3, 7 * 10 + 6 * 3) << 3 << QSize(20, 10);
    // One pixel less costs every cell a pixel, because the cells stay equal in size: 139 / 7 = 19
    // and 69 / 7 = 9.
    QTest::newRow("one pixel short of a fit") << QSize(7 * 20 + 6 * 3 - 1, 7 * 10 + 6 * 3 - 1) << 3 << QSize(19, 9);
    // The lines alone need 12 pixels of the 10; the size must come out as 0, not negative.
    QTest::newRow("lines wider than the client") << QSize(10, 10) << 2 << QSize(0, 0);
    QTest::newRow("no client") << QSize(0, 0) << 2 << QSize(0, 0);
}

void TestMonthGrid::cellSize()
{
    QFETCH(QSize, client);
    QFETCH(int, lineWidth);
    QFETCH(QSize, cell);
    QCOMPARE(MonthGrid::cellSize(client, lineWidth), cell);
}

// Every pixel of the 265 x 219 client with 2-pixel lines: a cell's pixels hit
// that cell, the line after a cell hits it too, the margin (1 pixel at the
// right, 4 at the bottom) hits none.
void TestMonthGrid::cellsAndLinesCoverTheClient()
{
    const QSize cell(36, 29);
    QCOMPARE(MonthGrid::cellRect({0, 0}, cell, 2), QRect(0, 0, 36, 29));
    // A cell and its line take 36 + 2 = 38 pixels across and 29 + 2 = 31 down, so the last cell
    // starts at 6 x 38 = 228 and 6 x 31 = 186.
    QCOMPARE(MonthGrid::cellRect({6, 6}, cell, 2), QRect(228, 186, 36, 29));
    QCOMPARE(MonthGrid::cellRect({1, 6}, cell, 2), QRect(38, 186, 36, 29));
    // Runs one pixel beyond the client on each side. At -1 a plain division would cut to cell 0,
    // so cellAt has to turn negative positions away.
    for (int y = -1; y <= 219; ++y) {
        for (int x = -1; x <= 265; ++x) {
            const std::optional<GridCell> hit = MonthGrid::cellAt({x, y}, cell, 2);
            // The grid ends with the last cell, at 228 + 36 = 264 and 186 + 29 = 215, as no line
            // follows it.
            const bool inGrid = x >= 0 && x < 264 && y >= 0 && y < 215;
            QVERIFY2(hit.has_value() == inGrid, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            if (inGrid) {
                QCOMPARE(hit->column, x / 38);
                QCOMPARE(hit->row, y / 31);
            }
        }
    }
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            const QRect box = MonthGrid::cellRect({c, r}, cell, 2);
            QCOMPARE(MonthGrid::cellAt(box.topLeft(), cell, 2), std::optional(GridCell{c, r}));
            // bottomRight() of a QRect is the last pixel inside it, for cell {6, 6} the point 263,
            // 214, so it still has to hit the cell.
            QCOMPARE(MonthGrid::cellAt(box.bottomRight(), cell, 2), std::optional(GridCell{c, r}));
        }
    }
}

void TestMonthGrid::moves_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("from");
    QTest::addColumn<GridKey>("key");
    QTest::addColumn<int>("to");

    // May 2005 with Monday columns: 1 alone in row 1, 31 alone in column 1 of row 6.
    QTest::newRow("right on the last day: blank") << 2005 << 5 << 31 << GridKey::Right << 31;
    QTest::newRow("left on day 1 in column 6: blank") << 2005 << 5 << 1 << GridKey::Left << 1;
    QTest::newRow("left in column 0: no wrap") << 2005 << 5 << 2 << GridKey::Left << 2;
    QTest::newRow("right in column 6: no wrap") << 2005 << 5 << 8 << GridKey::Right << 8;
    QTest::newRow("left") << 2005 << 5 << 17 << GridKey::Left << 16;
    QTest::newRow("right") << 2005 << 5 << 17 << GridKey::Right << 18;
    QTest::newRow("up in row 1: edge") << 2005 << 5 << 1 << GridKey::Up << 1;
    QTest::newRow("up onto a blank") << 2005 << 5 << 3 << GridKey::Up << 3;
    QTest::newRow("up a week") << 2005 << 5 << 10 << GridKey::Up << 3;
    QTest::newRow("down a week") << 2005 << 5 << 24 << GridKey::Down << 31;
    QTest::newRow("down onto a blank") << 2005 << 5 << 25 << GridKey::Down << 25;
    QTest::newRow("down in row 6: edge") << 2005 << 5 << 30 << GridKey::Down << 30;
    QTest::newRow("home: first cell of the row") << 2005 << 5 << 5 << GridKey::Home << 2;
    QTest::newRow("home in row 1: first numbered cell") << 2005 << 5 << 1 << GridKey::Home << 1;
    QTest::newRow("end: last cell of the row") << 2005 << 5 << 3 << GridKey::End << 8;
    QTest::newRow("end in row 6: last numbered cell") << 2005 << 5 << 30 << GridKey::End << 31;
    QTest::newRow("page up: top numbered cell of the column") << 2005 << 5 << 26 << GridKey::PageUp << 5;
    QTest::newRow("page down: bottom numbered cell of the column") << 2005 << 5 << 5 << GridKey::PageDown << 26;
    QTest::newRow("page down in row 6") << 2005 << 5 << 30 << GridKey::PageDown << 30;
    QTest::newRow("ctrl+home: day 1") << 2005 << 5 << 17 << GridKey::FirstDay << 1;
    QTest::newRow("ctrl+end: last day") << 2005 << 5 << 17 << GridKey::LastDay << 31;
    // February 2010: four full rows, rows 5 and 6 blank.
    QTest::newRow("down from row 4 onto a blank row") << 2010 << 2 << 22 << GridKey::Down << 22;
    // Day 3 stands in column 2, whose days are 3, 10, 17 and 24; the blank rows 5 and 6 must not
    // be landed on.
    QTest::newRow("page down stops at row 4") << 2010 << 2 << 3 << GridKey::PageDown << 24;
    QTest::newRow("ctrl+end on a short month") << 2010 << 2 << 3 << GridKey::LastDay << 28;
}

void TestMonthGrid::moves()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, from);
    QFETCH(GridKey, key);
    QFETCH(int, to);
    const MonthGrid grid = MonthGrid::forMonth(year, month, 1);
    // Goes from day to cell, through the move and back to a day, so a move that landed on a blank
    // cell would show up as 0.
    QCOMPARE(grid.dayAt(grid.move(grid.cellOf(from), key)), to);
}

// Every shape a month can take (first weekday, length, first column), every
// day and every key, against the same moves worked on day numbers.
void TestMonthGrid::movesOfEveryShape()
{
    // 7 first weekdays, 4 lengths and 7 first columns make 196 grids, which cover leap years and
    // short months without naming a year.
    for (int firstWeekday = 1; firstWeekday <= 7; ++firstWeekday) {
        for (int length = 28; length <= 31; ++length) {
            for (int start = 0; start < 7; ++start) {
                const MonthGrid grid(firstWeekday, length, start);
                for (int day = 1; day <= length; ++day) {
                    for (const GridKey key : kAllKeys) {
                        const int landed = grid.dayAt(grid.move(grid.cellOf(day), key));
                        const int expected = expectedMove(firstWeekday, length, start, day, key);
                        // A plain comparison keeps the 57,820 moves quick, and the message names
                        // the shape, day and key needed to repeat a failing one.
                        if (landed != expected)
                            QFAIL(qPrintable(QStringLiteral("first weekday %1, %2 days, columns from %3, day %4, key %5: %6, expected %7")
                                                 .arg(firstWeekday).arg(length).arg(start).arg(day).arg(int(key)).arg(landed).arg(expected)));
                    }
                }
            }
        }
    }
}

// QSize, QRect and QDate belong to Qt Core, so the grid can be tested without a GUI application.
QTEST_GUILESS_MAIN(TestMonthGrid)
#include "tst_monthgrid.moc"
