// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the month grid's write rules under any sequence of
// operations. A byte stream becomes writes of Year, Month and Day, whole-date
// assignments, month and year steps, keys, wheel turns, mouse presses, moves
// and releases, and changes of size, grid line and first weekday, on a
// TCalendar fresh for every input. The first byte says whether the grid is on
// the (offscreen) screen, where every write paints it: a quarter of the inputs,
// since painting costs a hundred times the rest.
//
// After every operation: the date is a whole day of the years 1 to 9999; the
// selection (outside a mouse drag) stands on the cell of the date's day; the
// only failure ever thrown is "Invalid argument to date encode", and nothing
// reaches the error box; every OnChange saw the date already stored. Writes and
// steps are checked against a model of the rules worked with <chrono>: the
// outcome (ignored, failed, or the new dates in order, one OnChange each) and
// UseCurrentDate. Moves by keys, wheel and mouse stay in the month and raise
// one OnChange per landing on another day.

#include "application/TApplication.h"
#include "base/PlatformError.h"
#include "controls/TCalendar.h"
#include "dates/DateForms.h"
#include "dates/DateValue.h"
#include "dates/SystemClock.h"
#include "kernel/Guard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono;

namespace {

// --- The input, read as a stream; past its end every read gives 0. ---

class Bytes
{
public:
    Bytes(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const { return m_pos >= m_size; }
    std::uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // Little-endian; each read in its own statement, in order.
    std::int16_t int16()
    {
        const unsigned low = byte();
        return std::int16_t(low | unsigned(byte()) << 8);
    }
    std::int32_t int32()
    {
        const std::uint32_t low = std::uint16_t(int16());
        return std::int32_t(low | std::uint32_t(std::uint16_t(int16())) << 16);
    }

    // A value for a part write: any 16-bit number, the ends of int besides.
    int part()
    {
        const int v = int16();
        if (v == std::numeric_limits<std::int16_t>::max())
            return std::numeric_limits<int>::max();
        if (v == std::numeric_limits<std::int16_t>::min())
            return std::numeric_limits<int>::min();
        return v;
    }

    // A step: mostly one back or on, sometimes none or many.
    int delta()
    {
        switch (byte() % 4) {
        case 0: return -1;
        case 1: return 1;
        case 2: return 0;
        default: return part();
        }
    }

    // A value for a whole-date assignment: a day count with a fraction, or any
    // 64-bit pattern (infinities, NaNs, huge values).
    double dateValue()
    {
        if (byte() % 2 == 0)
            return double(int32() % 4'000'000) + byte() / 256.0;
        std::uint64_t bits = std::uint32_t(int32());
        bits |= std::uint64_t(std::uint32_t(int32())) << 32;
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// --- The model: the grid's rules worked with <chrono>, apart from the grid. ---

struct Outcome
{
    bool fails = false;
    std::vector<year_month_day> changes;   // the dates OnChange sees, in order
    bool partWritten = false;              // an accepted part write clears UseCurrentDate
};

year_month_day civil(TDateValue whole)
{
    return year_month_day{sys_days{days{std::int64_t(whole)} - days{25569}}};   // 1970-01-01 is day 25569
}

unsigned lengthOf(int y, unsigned m)
{
    return unsigned(year_month_day_last{year{y}, month_day_last{month{m}}}.day());
}

// A write of Year, Month or Day as the rules have it: ignored below 1, when
// unchanged, for a month above 12 or a day beyond the month; fails when the
// parts make no date of the years 1 to 9999.
Outcome partWrite(year_month_day now, char part, int value)
{
    const int y = int(now.year());
    const unsigned m = unsigned(now.month());
    const unsigned d = unsigned(now.day());
    Outcome out;
    if (value <= 0)
        return out;
    int ny = y;
    unsigned nm = m;
    unsigned nd = d;
    switch (part) {
    case 'Y':
        if (value == y)
            return out;
        if (value > 9999)
            return {.fails = true};
        ny = value;
        break;
    case 'M':
        if (unsigned(value) == m || value > 12)
            return out;
        nm = unsigned(value);
        break;
    default:
        if (unsigned(value) == d || unsigned(value) > lengthOf(y, m))
            return out;
        nd = unsigned(value);
        break;
    }
    if (nd > lengthOf(ny, nm))
        return {.fails = true};
    out.changes.push_back(year{ny} / month{nm} / day{nd});
    out.partWritten = true;
    return out;
}

Outcome stepMonth(year_month_day now, int delta)
{
    const std::int64_t target = std::int64_t(int(now.year())) * 12 + unsigned(now.month()) - 1 + delta;
    if (target < 12 || target >= 120000)
        return {.fails = true};
    const int y = int(target / 12);
    const unsigned m = unsigned(target % 12) + 1;
    return {.changes = {year{y} / month{m} / day{std::min(unsigned(now.day()), lengthOf(y, m))}}};
}

Outcome stepYear(year_month_day now, int delta)
{
    Outcome out;
    if (delta == 0)
        return out;
    if (now.month() == February && now.day() == day{29}) {
        out = partWrite(now, 'D', 28);
        now = out.changes.back();
    }
    const Outcome second =
        partWrite(now, 'Y', int(std::clamp<std::int64_t>(std::int64_t(int(now.year())) + delta, 0, 10000)));
    out.fails = second.fails;
    out.partWritten = out.partWritten || second.partWritten;
    out.changes.insert(out.changes.end(), second.changes.begin(), second.changes.end());
    return out;
}

// --- The harness. ---

std::string text(year_month_day d)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", int(d.year()), unsigned(d.month()), unsigned(d.day()));
    return buffer;
}

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "month grid: %s\n", what.c_str());
    std::abort();
}

QWidget *host = nullptr;             // a shown window for the grid to live in
std::vector<QString> boxMessages;    // what reached the error box
std::vector<year_month_day> seen;    // the date at each OnChange

constexpr int kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                         Qt::Key_Home, Qt::Key_End, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Space,
                         Qt::Key_A, Qt::Key_5};

// Sends a press, move or release of the left or right button; returns the button.
Qt::MouseButton sendMouse(TCalendar &grid, QEvent::Type type, Bytes &in)
{
    const Qt::MouseButton button = in.byte() % 4 == 0 ? Qt::RightButton : Qt::LeftButton;
    // A little beyond the control on every side.
    const int x = in.byte() * grid.width() / 200 - 20;
    const int y = in.byte() * grid.height() / 200 - 20;
    const QPointF where(x, y);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, where, grid.mapToGlobal(where), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&grid, &event);
    return button;
}

// The cell of a day worked out apart from the grid: day 1 in row 1 under the
// heading of its own weekday, the days following seven to a row.
GridCell expectedCell(year_month_day d, int startOfWeek)
{
    const unsigned firstWeekday = weekday{sys_days{d.year() / d.month() / 1}}.c_encoding();   // 0 = Sunday
    const int index = int((firstWeekday + 7 - unsigned(startOfWeek)) % 7 + unsigned(d.day()) - 1);
    return {index % 7, index / 7 + 1};
}

void checkState(const TCalendar &grid, int startOfWeek, bool dragging)
{
    const TDateValue date = grid.gridDate();
    if (!std::isfinite(date) || date != std::trunc(date) || date < encodeDate(1, 1, 1) || date > encodeDate(9999, 12, 31))
        fail("date " + std::to_string(date) + " is no whole day of the years 1 to 9999");
    const year_month_day d = civil(date);
    const DateParts parts = decodeDate(date);
    if (parts.year != int(d.year()) || parts.month != int(unsigned(d.month())) || parts.day != int(unsigned(d.day())) ||
        grid.year() != parts.year || grid.month() != parts.month || grid.day() != parts.day)
        fail("parts of " + text(d) + " read otherwise");
    if (grid.startOfWeek() != startOfWeek)
        fail("StartOfWeek " + std::to_string(grid.startOfWeek()) + ", " + std::to_string(startOfWeek) + " written");
    if (!dragging && grid.selectedCell() != expectedCell(d, startOfWeek)) {
        const GridCell c = grid.selectedCell();
        fail("selection at column " + std::to_string(c.column) + " row " + std::to_string(c.row) + " on " + text(d));
    }
    if (!boxMessages.empty())
        fail("error box: " + boxMessages.front().toStdString());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps the arguments it is given and takes out those it knows: it gets
    // a list of its own, libFuzzer's flags stay as they are.
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    new TApplication(qtArgc, qtArgv);   // lives as long as the process
    DateForms::setCurrent(QLocale(QLocale::Italian, QLocale::Italy));
    SystemClock::setNowSource([] { return encodeDate(2005, 4, 2) + 0.75; });
    SystemClock::setPauseSink([](int) {});
    Guard::setErrorSink([](const QString &message) { boxMessages.push_back(message); });
    host = new QWidget;
    host->resize(431, 379);
    host->show();
    // Qt paints only into an exposed window.
    while (!host->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Bytes in(data, size);
    const bool shown = in.byte() % 4 == 0;
    boxMessages.clear();
    auto *grid = new TCalendar(host);
    grid->setStartOfWeek(1);
    grid->setGridLineWidth(2);
    grid->setGeometry(4, 26, 269, 223);
    grid->setOnChange([grid](QObject *sender) {
        if (sender != grid)
            fail("OnChange from another sender");
        seen.push_back(civil(grid->gridDate()));
    });
    if (shown) {
        grid->show();
        grid->setFocus();
    }

    // The model's settings; a first weekday beyond 0 to 6 is ignored.
    bool useCurrentDate = true;
    int startOfWeek = 1;
    bool dragging = false;        // the left button went down and has not come up
    checkState(*grid, startOfWeek, dragging);
    while (!in.atEnd()) {
        const year_month_day before = civil(grid->gridDate());
        std::optional<Outcome> expected;   // for writes and steps; moves are only bounded
        std::optional<std::string> thrown;
        seen.clear();
        const std::uint8_t op = in.byte();
        try {
            switch (op % 13) {
            case 0: { const int v = in.part(); expected = partWrite(before, 'Y', v); grid->setYear(v); break; }
            case 1: { const int v = in.part(); expected = partWrite(before, 'M', v); grid->setMonth(v); break; }
            case 2: { const int v = in.part(); expected = partWrite(before, 'D', v); grid->setDay(v); break; }
            case 3: {
                const double v = in.dateValue();
                const double whole = std::trunc(v);
                const bool inRange = std::isfinite(v) && whole >= encodeDate(1, 1, 1) && whole <= encodeDate(9999, 12, 31);
                expected = inRange ? Outcome{.changes = {civil(whole)}} : Outcome{.fails = true};
                grid->setGridDate(v);
                break;
            }
            case 4: { const int v = in.delta(); expected = stepMonth(before, v); grid->StepMonth(v); break; }
            case 5: { const int v = in.delta(); expected = stepYear(before, v); grid->StepYear(v); break; }
            case 6:
            case 7: {
                const int key = kKeys[in.byte() % std::size(kKeys)];
                const Qt::KeyboardModifiers mods = in.byte() % 3 == 0 ? Qt::ControlModifier : Qt::NoModifier;
                QKeyEvent press(QEvent::KeyPress, key, mods);
                QCoreApplication::sendEvent(grid, &press);
                QKeyEvent release(QEvent::KeyRelease, key, mods);
                QCoreApplication::sendEvent(grid, &release);
                break;
            }
            case 8: {
                const QPointF centre(grid->width() / 2.0, grid->height() / 2.0);
                QWheelEvent wheel(centre, grid->mapToGlobal(centre), QPoint(), QPoint(0, in.int16() / 16), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(grid, &wheel);
                break;
            }
            case 9: dragging = sendMouse(*grid, QEvent::MouseButtonPress, in) == Qt::LeftButton || dragging; break;
            case 10: sendMouse(*grid, QEvent::MouseMove, in); break;
            case 11: dragging = sendMouse(*grid, QEvent::MouseButtonRelease, in) != Qt::LeftButton && dragging; break;
            default:
                switch (in.byte() % 4) {
                case 0: {
                    const int weekday = in.byte() % 9 - 1;
                    startOfWeek = weekday >= 0 && weekday <= 6 ? weekday : startOfWeek;
                    grid->setStartOfWeek(weekday);
                    break;
                }
                case 1: grid->setGridLineWidth(in.byte() % 12 - 2); break;
                case 2: {
                    const int width = in.byte() * 3 / 2;
                    grid->resize(width, in.byte() * 3 / 2);
                    break;
                }
                default: useCurrentDate = in.byte() % 2; grid->setUseCurrentDate(useCurrentDate); break;
                }
                break;
            }
        } catch (const PlatformError &failure) {
            thrown = failure.what();
        }

        if (thrown && *thrown != kInvalidDateEncode)
            fail("thrown: " + *thrown);
        if (expected) {
            if (bool(thrown) != expected->fails)
                fail(std::string(thrown ? "failed" : "did not fail") + " on operation " + std::to_string(op % 13) +
                     " from " + text(before));
            if (seen != expected->changes)
                fail(std::to_string(seen.size()) + " changes, " + std::to_string(expected->changes.size()) +
                     " expected, on operation " + std::to_string(op % 13) + " from " + text(before));
            const year_month_day after = expected->changes.empty() ? before : expected->changes.back();
            if (civil(grid->gridDate()) != after)
                fail("on " + text(civil(grid->gridDate())) + " after operation " + std::to_string(op % 13) + " from " +
                     text(before) + ", " + text(after) + " expected");
            useCurrentDate = useCurrentDate && !expected->partWritten;
        } else {
            if (thrown)
                fail("a move threw");
            year_month_day last = before;
            for (const year_month_day d : seen) {
                if (d == last || d.year() != before.year() || d.month() != before.month())
                    fail("a move raised OnChange for " + text(d) + " from " + text(last));
                last = d;
            }
            if (civil(grid->gridDate()) != last)
                fail("a move changed the date without OnChange");
            useCurrentDate = useCurrentDate && seen.empty();
        }
        if (!seen.empty() && civil(grid->gridDate()) != seen.back())
            fail("the date moved after its last OnChange");
        if (grid->useCurrentDate() != useCurrentDate)
            fail("UseCurrentDate " + std::to_string(grid->useCurrentDate()) + " after operation " + std::to_string(op % 13));
        checkState(*grid, startOfWeek, dragging);
    }
    delete grid;
    return 0;
}
