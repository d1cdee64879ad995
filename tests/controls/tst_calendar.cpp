// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/PlatformError.h"
#include "controls/TCalendar.h"
#include "dates/DateForms.h"
#include "dates/DateValue.h"
#include "kernel/Fonts.h"
#include "shared/FixedSettings.h"

#include <QDate>
#include <QLineEdit>
#include <QWheelEvent>
#include <QtTest>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>

using namespace std::chrono;

Q_DECLARE_METATYPE(GridCell)

namespace {

TDateValue date(int y, int m, int d)
{
    return encodeDate(y, m, d);
}

TDateValue isoDate(const QString &text)
{
    const QDate d = QDate::fromString(text, Qt::ISODate);
    return encodeDate(d.year(), d.month(), d.day());
}

QString isoText(TDateValue value)
{
    const DateParts d = decodeDate(value);
    return QStringLiteral("%1-%2-%3").arg(d.year, 4, 10, QChar(u'0')).arg(d.month, 2, 10, QChar(u'0')).arg(d.day, 2, 10, QChar(u'0'));
}

// The message a piece of work throws, or "" when it throws nothing.
template<typename Work>
QString thrown(Work work)
{
    try {
        work();
    } catch (const PlatformError &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

const QString kEncodeError = QString::fromUtf8(kInvalidDateEncode);

// Known colours in place of the desktop's, so that pixels can be told apart.
const QColor kFace(212, 208, 200);
const QColor kWindow(255, 255, 255);
const QColor kText(0, 0, 0);
const QColor kHighlight(10, 36, 106);
const QColor kHighlightText(250, 250, 250);
const QColor kSilver(192, 192, 192);

} // namespace

class TestCalendar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsOnToday_data();
    void startsOnToday();
    void settingsRaiseNothing();
    void partWrites_data();
    void partWrites();
    void wholeDateAssignment();
    void steps_data();
    void steps();
    void stepMonthKeepsOnlyTheCurrentDay();
    void stepMonthEveryDay();
    void stepYearEveryLeapDay();
    void clicks_data();
    void clicks();
    void pressDragRelease();
    void lostReleaseThenPressOutsideTheBody_data();
    void lostReleaseThenPressOutsideTheBody();
    void keys_data();
    void keys();
    void enterAndTabAreLeftToTheWindow();
    void wheel();
    void failingHandlerIsReported();
    void drawing();
    void focusRectangle();
    void headingNames_data();
    void headingNames();
    void headingsFitInEveryLocale();

private:
    // A grid on a date, 269 x 223 as the main window places it, recording the
    // date seen by each change event.
    void makeGrid(TDateValue start, bool shown = false);
    QPoint centre(GridCell cell) const { return m_grid->cellRect(cell).center(); }
    GridCell cellOfDay(int day) const { return m_grid->layout().cellOf(day); }

    std::unique_ptr<QWidget> m_window;
    TCalendar *m_grid = nullptr;
    QList<TDateValue> m_changes;
    std::optional<FixedSettings> m_settings;
};

void TestCalendar::initTestCase()
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Button, kFace);
    palette.setColor(QPalette::Base, kWindow);
    palette.setColor(QPalette::WindowText, kText);
    palette.setColor(QPalette::Highlight, kHighlight);
    palette.setColor(QPalette::HighlightedText, kHighlightText);
    QApplication::setPalette(palette);
}

void TestCalendar::init()
{
    m_settings.emplace();   // 2 April 2005, 15:20:49, in the Italian locale
    m_changes.clear();
}

void TestCalendar::cleanup()
{
    m_window.reset();
    m_grid = nullptr;
    m_settings.reset();
}

void TestCalendar::makeGrid(TDateValue start, bool shown)
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 260);
    m_grid = new TCalendar(m_window.get());
    m_grid->setGeometry(4, 26, 269, 223);
    m_grid->setStartOfWeek(1);
    m_grid->setGridLineWidth(2);
    m_grid->setGridDate(start);
    m_grid->setOnChange([this](QObject *sender) {
        QCOMPARE(sender, m_grid);
        m_changes << m_grid->gridDate();
    });
    if (shown) {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
}

void TestCalendar::startsOnToday_data()
{
    QTest::addColumn<TDateValue>("now");
    QTest::addColumn<TDateValue>("day");

    QTest::newRow("afternoon") << combineDateTime(date(2005, 4, 2), encodeTime(15, 20, 49, 0)) << date(2005, 4, 2);
    QTest::newRow("a second to midnight") << combineDateTime(date(2004, 2, 29), encodeTime(23, 59, 59, 0)) << date(2004, 2, 29);
    QTest::newRow("before 1899, the time subtracted") << combineDateTime(date(1899, 12, 29), encodeTime(6, 0, 0, 0)) << date(1899, 12, 29);
}

// The grid starts on the clock's day with no time of day, UseCurrentDate set.
void TestCalendar::startsOnToday()
{
    QFETCH(TDateValue, now);
    QFETCH(TDateValue, day);
    m_settings->setNow(now);
    TCalendar grid;
    QCOMPARE(grid.gridDate(), day);
    QVERIFY(grid.useCurrentDate());
    QCOMPARE(grid.selectedCell(), grid.layout().cellOf(grid.day()));
}

// Showing, resizing, repainting and the settings raise no change event and
// leave the date; the day's cell follows the first column.
void TestCalendar::settingsRaiseNothing()
{
    makeGrid(date(2005, 5, 17), true);
    QCOMPARE(m_grid->cellSize(), QSize(36, 29));
    QCOMPARE(m_grid->selectedCell(), (GridCell{1, 4}));
    m_grid->resize(300, 250);
    m_grid->repaint();
    m_grid->setUseCurrentDate(false);
    m_grid->setUseCurrentDate(true);
    m_grid->setStartOfWeek(0);
    QCOMPARE(m_grid->selectedCell(), (GridCell{2, 3}));   // 1 May, a Sunday, now opens row 1
    m_grid->setStartOfWeek(7);   // no weekday: ignored
    QCOMPARE(m_grid->startOfWeek(), 0);
    m_grid->setGridLineWidth(1);
    m_grid->setColor(clWhite);
    m_grid->setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    QCOMPARE(m_changes.size(), 0);
    QCOMPARE(m_grid->gridDate(), date(2005, 5, 17));
    QVERIFY(m_grid->useCurrentDate());
}

void TestCalendar::partWrites_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("after");    // "" when the date stays
    QTest::addColumn<QString>("error");

    QTest::newRow("day 0 ignored") << "2005-04-02" << "Day" << 0 << "" << "";
    QTest::newRow("negative day ignored") << "2005-04-02" << "Day" << -5 << "" << "";
    QTest::newRow("same day ignored") << "2005-04-02" << "Day" << 2 << "" << "";
    QTest::newRow("day beyond April ignored") << "2005-04-02" << "Day" << 31 << "" << "";
    QTest::newRow("29 in a common February ignored") << "2005-02-10" << "Day" << 29 << "" << "";
    QTest::newRow("last day of April") << "2005-04-02" << "Day" << 30 << "2005-04-30" << "";
    QTest::newRow("29 in a leap February") << "2004-02-10" << "Day" << 29 << "2004-02-29" << "";
    QTest::newRow("month 0 ignored") << "2005-04-02" << "Month" << 0 << "" << "";
    QTest::newRow("month 13 ignored") << "2005-04-02" << "Month" << 13 << "" << "";
    QTest::newRow("same month ignored") << "2005-04-02" << "Month" << 4 << "" << "";
    QTest::newRow("month 12") << "2005-04-02" << "Month" << 12 << "2005-12-02" << "";
    QTest::newRow("month 2 on the 31st") << "2005-01-31" << "Month" << 2 << "" << kEncodeError;
    QTest::newRow("month 4 on the 31st") << "2005-03-31" << "Month" << 4 << "" << kEncodeError;
    QTest::newRow("year 0 ignored") << "2005-04-02" << "Year" << 0 << "" << "";
    QTest::newRow("same year ignored") << "2005-04-02" << "Year" << 2005 << "" << "";
    QTest::newRow("year 1") << "2005-04-02" << "Year" << 1 << "0001-04-02" << "";
    QTest::newRow("year 9999") << "2005-04-02" << "Year" << 9999 << "9999-04-02" << "";
    QTest::newRow("year 10000") << "2005-04-02" << "Year" << 10000 << "" << kEncodeError;
    QTest::newRow("29 February into a common year") << "2004-02-29" << "Year" << 2005 << "" << kEncodeError;
    QTest::newRow("29 February into a leap year") << "2004-02-29" << "Year" << 2008 << "2008-02-29" << "";
}

// Each accepted write raises exactly one event, after storing, and clears
// UseCurrentDate; an ignored one does nothing; an impossible one throws with
// the date, the selection and UseCurrentDate as they were.
void TestCalendar::partWrites()
{
    QFETCH(QString, before);
    QFETCH(QString, part);
    QFETCH(int, value);
    QFETCH(QString, after);
    QFETCH(QString, error);

    makeGrid(isoDate(before));
    const GridCell cellBefore = m_grid->selectedCell();
    const QString message = thrown([&] {
        if (part == u"Day")
            m_grid->setDay(value);
        else if (part == u"Month")
            m_grid->setMonth(value);
        else
            m_grid->setYear(value);
    });
    QCOMPARE(message, error);
    if (after.isEmpty()) {
        QCOMPARE(isoText(m_grid->gridDate()), before);
        QCOMPARE(m_changes.size(), 0);
        QVERIFY(m_grid->useCurrentDate());
        QCOMPARE(m_grid->selectedCell(), cellBefore);
    } else {
        QCOMPARE(isoText(m_grid->gridDate()), after);
        QCOMPARE(m_changes.size(), 1);
        QCOMPARE(isoText(m_changes.first()), after);
        QVERIFY(!m_grid->useCurrentDate());
        QCOMPARE(m_grid->selectedCell(), cellOfDay(m_grid->day()));
    }
}

// The whole date is stored without comparing: the same date raises the event
// again. The time of day is dropped; a value beyond the years 1 to 9999 is
// refused like any impossible date.
void TestCalendar::wholeDateAssignment()
{
    makeGrid(date(2005, 4, 2));
    m_grid->setGridDate(date(2005, 4, 2));
    m_grid->setGridDate(date(2010, 2, 28) + 0.75);
    m_grid->setGridDate(-693593.5);   // 1 January of the year 1, noon
    QCOMPARE(m_changes, (QList<TDateValue>{date(2005, 4, 2), date(2010, 2, 28), date(1, 1, 1)}));
    QVERIFY(m_grid->useCurrentDate());
    for (const TDateValue bad : {date(1, 1, 1) - 1, date(9999, 12, 31) + 1, double(NAN), double(INFINITY)}) {
        QCOMPARE(thrown([&] { m_grid->setGridDate(bad); }), kEncodeError);
        QCOMPARE(m_grid->gridDate(), date(1, 1, 1));
    }
    QCOMPARE(m_changes.size(), 3);
}

void TestCalendar::steps_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("changes");   // the date seen by each event
    QTest::addColumn<QString>("error");

    const QStringList none;
    QTest::newRow("year back") << "year" << -1 << "2005-03-15" << QStringList{"2004-03-15"} << "";
    QTest::newRow("year back from 29 February") << "year" << -1 << "2004-02-29" << QStringList{"2004-02-28", "2003-02-28"} << "";
    QTest::newRow("year on from 29 February") << "year" << 1 << "2004-02-29" << QStringList{"2004-02-28", "2005-02-28"} << "";
    QTest::newRow("year on into a leap year") << "year" << 1 << "2003-02-28" << QStringList{"2004-02-28"} << "";
    QTest::newRow("year back from 1 January of the year 1") << "year" << -1 << "0001-01-01" << none << "";
    QTest::newRow("year back from 31 December of the year 1") << "year" << -1 << "0001-12-31" << none << "";
    QTest::newRow("year on from 1 January 9999") << "year" << 1 << "9999-01-01" << none << kEncodeError;
    QTest::newRow("year on from 31 December 9999") << "year" << 1 << "9999-12-31" << none << kEncodeError;
    QTest::newRow("year back from 2") << "year" << -1 << "0002-06-30" << QStringList{"0001-06-30"} << "";
    QTest::newRow("year on to 9999") << "year" << 1 << "9998-12-31" << QStringList{"9999-12-31"} << "";
    QTest::newRow("month on 31 January 2005") << "month" << 1 << "2005-01-31" << QStringList{"2005-02-28"} << "";
    QTest::newRow("month on 31 January 2004") << "month" << 1 << "2004-01-31" << QStringList{"2004-02-29"} << "";
    QTest::newRow("month back 31 March 2005") << "month" << -1 << "2005-03-31" << QStringList{"2005-02-28"} << "";
    QTest::newRow("month back 31 May 2005") << "month" << -1 << "2005-05-31" << QStringList{"2005-04-30"} << "";
    QTest::newRow("month on 31 December 2004") << "month" << 1 << "2004-12-31" << QStringList{"2005-01-31"} << "";
    QTest::newRow("month back 15 January 2005") << "month" << -1 << "2005-01-15" << QStringList{"2004-12-15"} << "";
    QTest::newRow("month back from 1 January of the year 1") << "month" << -1 << "0001-01-01" << none << kEncodeError;
    QTest::newRow("month back from 31 January of the year 1") << "month" << -1 << "0001-01-31" << none << kEncodeError;
    QTest::newRow("month on from 1 December 9999") << "month" << 1 << "9999-12-01" << none << kEncodeError;
    QTest::newRow("month on from 31 December 9999") << "month" << 1 << "9999-12-31" << none << kEncodeError;
    QTest::newRow("month back from February of the year 1") << "month" << -1 << "0001-02-28" << QStringList{"0001-01-28"} << "";
    QTest::newRow("month on from November 9999") << "month" << 1 << "9999-11-30" << QStringList{"9999-12-30"} << "";
}

void TestCalendar::steps()
{
    QFETCH(QString, step);
    QFETCH(int, delta);
    QFETCH(QString, before);
    QFETCH(QStringList, changes);
    QFETCH(QString, error);

    makeGrid(isoDate(before));
    const QString message = thrown([&] {
        if (step == u"year")
            m_grid->StepYear(delta);
        else
            m_grid->StepMonth(delta);
    });
    QCOMPARE(message, error);
    QStringList seen;
    for (const TDateValue d : m_changes)
        seen << isoText(d);
    QCOMPARE(seen, changes);
    QCOMPARE(isoText(m_grid->gridDate()), changes.isEmpty() ? before : changes.last());
    QCOMPARE(m_grid->selectedCell(), cellOfDay(m_grid->day()));
}

// Only the grid's current day counts: 30 January on gives 28 February, and a
// further step on gives 28 March.
void TestCalendar::stepMonthKeepsOnlyTheCurrentDay()
{
    makeGrid(date(2005, 1, 30));
    m_grid->StepMonth(1);
    m_grid->StepMonth(1);
    QCOMPARE(m_changes, (QList<TDateValue>{date(2005, 2, 28), date(2005, 3, 28)}));
}

// From every day of the years 1 to 9999, a month on and a month back land on
// the same day of the neighbouring month or its last day (after <chrono>),
// with one event each.
void TestCalendar::stepMonthEveryDay()
{
    const auto expected = [](year_month_day from, int delta) {
        const year_month target = from.year() / from.month() + months{delta};
        const day last = year_month_day_last{target / std::chrono::last}.day();
        return TDateValue(fromSysDays(sys_days{target / std::min(from.day(), last)}));
    };
    makeGrid(date(1, 1, 1));
    qsizetype events = 0;
    for (sys_days d = sys_days{year{1} / February / 1}; d <= sys_days{year{9999} / November / 30}; d += days{1}) {
        const year_month_day ymd{d};
        for (const int delta : {1, -1}) {
            m_grid->setGridDate(TDateValue(fromSysDays(d)));
            m_grid->StepMonth(delta);
            events += 2;
            if (m_grid->gridDate() != expected(ymd, delta) || m_changes.size() != events)
                QFAIL(qPrintable(QStringLiteral("%1 by %2: %3").arg(isoText(fromSysDays(d))).arg(delta).arg(isoText(m_grid->gridDate()))));
        }
        if (m_changes.size() > 4096) {
            m_changes.clear();
            events = 0;
        }
    }
}

// From 29 February of every leap year a year step goes through 28 February
// of that year to 28 February of the next or the previous year.
void TestCalendar::stepYearEveryLeapDay()
{
    makeGrid(date(1, 1, 1));
    for (int y = 4; y <= 9996; y += 4) {
        if (!year{y}.is_leap())
            continue;
        for (const int delta : {1, -1}) {
            m_grid->setGridDate(date(y, 2, 29));
            m_changes.clear();
            m_grid->StepYear(delta);
            const QList<TDateValue> wanted{date(y, 2, 28), date(y + delta, 2, 28)};
            if (m_changes != wanted || m_grid->gridDate() != wanted.last())
                QFAIL(qPrintable(QStringLiteral("29 February %1 by %2").arg(y).arg(delta)));
        }
    }
}

void TestCalendar::clicks_data()
{
    QTest::addColumn<GridCell>("cell");
    QTest::addColumn<QString>("after");

    // May 2005 on the 17th, Monday columns: row 1 holds only day 1, row 6 only 30 and 31.
    QTest::newRow("the selected day") << GridCell{1, 4} << "2005-05-17";
    QTest::newRow("a blank cell") << GridCell{0, 1} << "2005-05-17";
    QTest::newRow("a blank cell in row 6") << GridCell{6, 6} << "2005-05-17";
    QTest::newRow("a heading") << GridCell{3, 0} << "2005-05-17";
    QTest::newRow("day 1") << GridCell{6, 1} << "2005-05-01";
    QTest::newRow("day 31") << GridCell{1, 6} << "2005-05-31";
}

// A click writes the clicked day: one event when it is another day, none on
// the selected day, a blank cell or the heading.
void TestCalendar::clicks()
{
    QFETCH(GridCell, cell);
    QFETCH(QString, after);
    makeGrid(date(2005, 5, 17), true);
    QTest::mouseClick(m_grid, Qt::LeftButton, {}, centre(cell));
    QCOMPARE(isoText(m_grid->gridDate()), after);
    QCOMPARE(m_changes.size(), after == u"2005-05-17" ? 0 : 1);
    QCOMPARE(m_grid->selectedCell(), cellOfDay(m_grid->day()));
    // The grid lines count with the cell before them.
    QTest::mouseClick(m_grid, Qt::LeftButton, {}, m_grid->cellRect({4, 4}).bottomRight() + QPoint(2, 2));
    QCOMPARE(isoText(m_grid->gridDate()), QStringLiteral("2005-05-20"));
}

// The selection follows the held button over numbered cells and stays over
// blank ones; only the release writes the day.
void TestCalendar::pressDragRelease()
{
    makeGrid(date(2005, 5, 17), true);
    QTest::mousePress(m_grid, Qt::LeftButton, {}, centre(cellOfDay(5)));
    QCOMPARE(m_grid->selectedCell(), cellOfDay(5));
    QTest::mouseMove(m_grid, centre(cellOfDay(6)));
    QCOMPARE(m_grid->selectedCell(), cellOfDay(6));
    QTest::mouseMove(m_grid, centre({0, 1}));   // blank
    QCOMPARE(m_grid->selectedCell(), cellOfDay(6));
    QTest::mouseMove(m_grid, centre({2, 0}));   // heading
    QCOMPARE(m_grid->selectedCell(), cellOfDay(6));
    QTest::mouseMove(m_grid, centre(cellOfDay(20)));
    QCOMPARE(m_changes.size(), 0);
    QCOMPARE(m_grid->day(), 17);
    QTest::mouseRelease(m_grid, Qt::LeftButton, {}, centre(cellOfDay(20)));
    QCOMPARE(m_changes, QList<TDateValue>{date(2005, 5, 20)});

    // A press on a blank cell selects nothing, but the held button still
    // picks up the numbered cells it reaches.
    QTest::mousePress(m_grid, Qt::LeftButton, {}, centre({6, 6}));
    QCOMPARE(m_grid->selectedCell(), cellOfDay(20));
    QTest::mouseMove(m_grid, centre(cellOfDay(30)));
    QTest::mouseRelease(m_grid, Qt::LeftButton, {}, centre(cellOfDay(30)));
    QCOMPARE(m_changes, (QList<TDateValue>{date(2005, 5, 20), date(2005, 5, 30)}));

    // A press on the heading does nothing at all, whatever the pointer does next.
    QTest::mousePress(m_grid, Qt::LeftButton, {}, centre({0, 0}));
    QTest::mouseMove(m_grid, centre(cellOfDay(9)));
    QTest::mouseRelease(m_grid, Qt::LeftButton, {}, centre(cellOfDay(9)));
    QCOMPARE(m_changes.size(), 2);
    QCOMPARE(m_grid->selectedCell(), cellOfDay(30));

    // The right button selects nothing.
    QTest::mouseClick(m_grid, Qt::RightButton, {}, centre(cellOfDay(9)));
    QCOMPARE(m_changes.size(), 2);
}

void TestCalendar::lostReleaseThenPressOutsideTheBody_data()
{
    QTest::addColumn<QPoint>("where");

    QTest::newRow("heading") << QPoint(20, 16);
    QTest::newRow("border") << QPoint(1, 100);
}

// A drag whose release never arrived (the window lost the mouse meanwhile),
// then a press that starts none: the selection goes back to the date's day
// instead of staying on the cell the lost drag reached. Found by fuzz_calendar.
void TestCalendar::lostReleaseThenPressOutsideTheBody()
{
    QFETCH(QPoint, where);

    makeGrid(date(2005, 5, 17), true);
    QTest::mousePress(m_grid, Qt::LeftButton, {}, centre(cellOfDay(5)));
    QCOMPARE(m_grid->selectedCell(), cellOfDay(5));

    QMouseEvent press(QEvent::MouseButtonPress, where, m_grid->mapToGlobal(where), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(m_grid, &press);
    QCOMPARE(m_grid->selectedCell(), cellOfDay(17));
    QMouseEvent release(QEvent::MouseButtonRelease, where, m_grid->mapToGlobal(where), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(m_grid, &release);
    QCOMPARE(m_grid->selectedCell(), cellOfDay(17));
    QCOMPARE(m_changes.size(), 0);
    QCOMPARE(m_grid->day(), 17);
}

void TestCalendar::keys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");

    const int none = Qt::NoModifier;
    // May 2005, Monday columns.
    QTest::newRow("right on the last day") << 31 << int(Qt::Key_Right) << none << 31;
    QTest::newRow("left on day 1 in column 6") << 1 << int(Qt::Key_Left) << none << 1;
    QTest::newRow("left in column 0 does not wrap") << 9 << int(Qt::Key_Left) << none << 9;
    QTest::newRow("up onto a blank") << 5 << int(Qt::Key_Up) << none << 5;
    QTest::newRow("down onto a blank") << 25 << int(Qt::Key_Down) << none << 25;
    QTest::newRow("right") << 17 << int(Qt::Key_Right) << none << 18;
    QTest::newRow("left") << 17 << int(Qt::Key_Left) << none << 16;
    QTest::newRow("up") << 17 << int(Qt::Key_Up) << none << 10;
    QTest::newRow("down") << 24 << int(Qt::Key_Down) << none << 31;
    QTest::newRow("home") << 19 << int(Qt::Key_Home) << none << 16;
    QTest::newRow("end") << 19 << int(Qt::Key_End) << none << 22;
    QTest::newRow("page up") << 19 << int(Qt::Key_PageUp) << none << 5;
    QTest::newRow("page down") << 5 << int(Qt::Key_PageDown) << none << 26;
    QTest::newRow("ctrl+home") << 19 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 1;
    QTest::newRow("ctrl+end") << 19 << int(Qt::Key_End) << int(Qt::ControlModifier) << 31;
    QTest::newRow("ctrl+home on day 1") << 1 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 1;
}

// A key moves the selection and writes the day it lands on: one event when
// that is another day, none when the move is refused.
void TestCalendar::keys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    makeGrid(date(2005, 5, from), true);
    QTest::keyClick(m_grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_grid->day(), to);
    QCOMPARE(m_changes.size(), from == to ? 0 : 1);
    QCOMPARE(m_grid->selectedCell(), cellOfDay(to));
    QVERIFY(!m_grid->useCurrentDate() || from == to);
}

// Enter goes on to the window (its default button); Tab moves the focus on.
void TestCalendar::enterAndTabAreLeftToTheWindow()
{
    makeGrid(date(2005, 5, 17));
    auto *next = new QLineEdit(m_window.get());
    next->move(4, 0);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_grid->setFocus();
    QVERIFY(m_grid->hasFocus());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_grid, &press);
        QVERIFY(!press.isAccepted());
    }
    QTest::keyClick(m_grid, Qt::Key_Tab);
    QVERIFY(next->hasFocus());
    QCOMPARE(m_changes.size(), 0);
}

// A notch of the wheel moves one row, down when turned toward the user; a
// move onto a blank cell is refused; fractions of a notch add up.
void TestCalendar::wheel()
{
    makeGrid(date(2005, 5, 17), true);
    const auto turn = [this](int delta) {
        const QPointF at = centre(m_grid->selectedCell());
        QWheelEvent event(at, m_grid->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_grid, &event);
    };
    turn(-120);
    QCOMPARE(m_changes, QList<TDateValue>{date(2005, 5, 24)});
    turn(-120);
    QCOMPARE(m_grid->day(), 31);
    turn(-120);   // row 7 does not exist
    QCOMPARE(m_changes.size(), 2);
    turn(60);
    QCOMPARE(m_changes.size(), 2);
    turn(60);
    QCOMPARE(m_grid->day(), 24);
    QCOMPARE(m_changes.size(), 3);
    m_grid->setDay(3);
    m_changes.clear();
    turn(120);   // the cell above 3 is blank
    QCOMPARE(m_grid->day(), 3);
    QCOMPARE(m_changes.size(), 0);
    QCOMPARE(m_grid->selectedCell(), cellOfDay(3));
}

// A failure in the change handler is reported by the error box with a full
// stop added; the write it came from has been made and nothing is thrown on.
void TestCalendar::failingHandlerIsReported()
{
    makeGrid(date(2005, 5, 17), true);
    int calls = 0;
    m_grid->setOnChange([&calls](QObject *) {
        ++calls;
        throw PlatformError("'x' is not a valid date and time");
    });
    QCOMPARE(thrown([this] { m_grid->setDay(18); }), QString());
    QTest::keyClick(m_grid, Qt::Key_Right);
    QTest::mouseClick(m_grid, Qt::LeftButton, {}, centre(cellOfDay(3)));
    QCOMPARE(calls, 3);
    QCOMPARE(m_grid->day(), 3);
    QCOMPARE(m_grid->selectedCell(), cellOfDay(3));
    QCOMPARE(m_settings->errors(), QStringList(3, QStringLiteral("'x' is not a valid date and time.")));
}

// The pixels of the main window's grid, 269 x 223 with 2-pixel lines: cells of
// 36 x 29 from (2, 2), black lines along the heading, silver between the body
// cells, the day's cell in the highlight colour, blank cells without text.
void TestCalendar::drawing()
{
    makeGrid(date(2005, 5, 17));
    const QImage image = m_grid->grab().toImage();
    QCOMPARE(image.size(), QSize(269, 223));
    const auto at = [&image](int x, int y) { return image.pixelColor(x + 2, y + 2); };   // client coordinates

    QCOMPARE(at(36, 10), QColor(Qt::black));   // between the first two headings
    QCOMPARE(at(37, 28), QColor(Qt::black));
    QCOMPARE(at(100, 29), QColor(Qt::black));  // under the heading
    QCOMPARE(at(263, 30), QColor(Qt::black));
    QCOMPARE(at(36, 31), kSilver);             // between body cells
    QCOMPARE(at(227, 214), kSilver);
    QCOMPARE(at(10, 60), kSilver);
    QCOMPARE(at(37, 61), kSilver);             // a crossing
    QCOMPARE(at(264, 100), kWindow);           // the margin at the right
    QCOMPARE(at(100, 215), kWindow);           // and at the bottom
    QCOMPARE(at(100, 218), kWindow);

    const auto textPixels = [&](GridCell cell, const QColor &background) {
        const QRect box = m_grid->cellRect(cell).adjusted(2, 2, -2, -2);
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                count += image.pixelColor(x, y) != background;
        return count;
    };
    for (int c = 0; c < 7; ++c) {
        QCOMPARE(image.pixelColor(m_grid->cellRect({c, 0}).center().x(), m_grid->cellRect({c, 0}).top() + 2), kFace);
        QVERIFY(textPixels({c, 0}, kFace) > 0);
    }
    const MonthGrid grid = m_grid->layout();
    for (int r = 1; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            const int day = grid.dayAt({c, r});
            const QColor background = day == 17 ? kHighlight : kWindow;
            const QRect box = m_grid->cellRect({c, r});
            QCOMPARE(image.pixelColor(box.topLeft()), background);
            QCOMPARE(image.pixelColor(box.bottomRight()), background);
            QCOMPARE(textPixels({c, r}, background) > 0, day != 0);
        }
    }
}

// While focused the selected cell carries a dotted frame; without the focus
// it is highlighted all the same.
void TestCalendar::focusRectangle()
{
    makeGrid(date(2005, 5, 17), true);
    // The highlighted pixels of the selected cell's top edge that the frame
    // turned into the highlight text colour; the inside stays highlighted.
    const auto framedPixels = [this] {
        const QImage image = m_grid->grab().toImage();
        const QRect box = m_grid->cellRect(m_grid->selectedCell());
        int framed = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            framed += image.pixelColor(x, box.top()) == kHighlightText;
        return image.pixelColor(box.center().x(), box.top() + 3) == kHighlight ? framed : -1;
    };
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_grid->clearFocus();
    QVERIFY(!m_grid->hasFocus());
    QCOMPARE(framedPixels(), 0);
    m_grid->setFocus();
    QVERIFY(m_grid->hasFocus());
    const int framed = framedPixels();
    QVERIFY2(framed > 5 && framed < 36, qPrintable(QString::number(framed)));   // dotted: some pixels, not all
}

void TestCalendar::headingNames_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("form");   // QLocale::FormatType the row must show

    QTest::newRow("Italian, abbreviated") << QLocale(QLocale::Italian, QLocale::Italy) << int(QLocale::ShortFormat);
    QTest::newRow("German, abbreviated") << QLocale(QLocale::German, QLocale::Germany) << int(QLocale::ShortFormat);
    QTest::newRow("Arabic, narrow") << QLocale(QLocale::Arabic, QLocale::Egypt) << int(QLocale::NarrowFormat);
    QTest::newRow("Hebrew, narrow") << QLocale(QLocale::Hebrew, QLocale::Israel) << int(QLocale::NarrowFormat);
}

// With the main window's grid font, the headings in each of these locales.
void TestCalendar::headingNames()
{
    QFETCH(QLocale, locale);
    QFETCH(int, form);

    makeGrid(date(2005, 4, 2));
    m_grid->setFont(makeFont(QStringLiteral("Arial"), 13, fsBold));
    DateForms::setCurrent(locale);
    for (int weekday = 0; weekday < 7; ++weekday) {
        const QString expected = locale.dayName(weekday == 0 ? 7 : weekday, QLocale::FormatType(form));
        QCOMPARE(m_grid->headingNames()[std::size_t(weekday)], expected);
    }
    DateForms::setCurrent(QLocale(QLocale::Italian, QLocale::Italy));
}

// Every locale Qt knows: the row shows the abbreviated names when every one
// of them fits a column between the bevels with a pixel of air, else the
// narrow names, never a mix.
void TestCalendar::headingsFitInEveryLocale()
{
    makeGrid(date(2005, 4, 2));
    const QFont font = makeFont(QStringLiteral("Arial"), 13, fsBold);
    m_grid->setFont(font);
    const QFontMetrics metrics(font);
    const int room = m_grid->cellSize().width() - 4;
    int narrowed = 0;
    const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale &locale : locales) {
        DateForms::setCurrent(locale);
        bool allFit = true;
        for (int day = 1; day <= 7; ++day) {
            const QString name = locale.dayName(day, QLocale::ShortFormat);
            allFit = allFit && std::max(metrics.boundingRect(name).width(), metrics.horizontalAdvance(name)) <= room;
        }
        narrowed += allFit ? 0 : 1;
        for (int weekday = 0; weekday < 7; ++weekday) {
            const QString expected = locale.dayName(weekday == 0 ? 7 : weekday,
                                                    allFit ? QLocale::ShortFormat : QLocale::NarrowFormat);
            QVERIFY2(m_grid->headingNames()[std::size_t(weekday)] == expected, qPrintable(locale.name()));
        }
    }
    DateForms::setCurrent(QLocale(QLocale::Italian, QLocale::Italy));
    qInfo("%d of %lld locales show narrow names", narrowed, static_cast<long long>(locales.size()));
    QVERIFY(narrowed > 0 && narrowed < locales.size());
}

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
