// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/PlatformError.h"
#include "dates/DateValue.h"
#include "rules/CalendarRules.h"

#include <QtTest>

#include <chrono>

using namespace std::chrono;

namespace {

// The anonymous Gregorian algorithm (Meeus, Astronomical Algorithms, ch. 8),
// an Easter computation independent of the one under test.
year_month_day meeusEaster(int y)
{
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return year_month_day{year{y}, std::chrono::month(unsigned(month)), std::chrono::day(unsigned(day))};
}

// ISO 8601 week and week-year from <chrono> alone: the week holding the
// Thursday of the date's own week.
std::pair<int, int> isoWeek(sys_days day)
{
    const sys_days thursday = day - (weekday{day} - Monday) + days{3};
    const year_month_day ymd{thursday};
    const sys_days january1 = sys_days{ymd.year() / January / 1};
    return {int(ymd.year()), int((thursday - january1).count() / 7 + 1)};
}

TDateValue date(int y, int m, int d)
{
    return encodeDate(y, m, d);
}

} // namespace

class TestCalendarRules : public QObject
{
    Q_OBJECT

private slots:
    void easterTable_data();
    void easterTable();
    void easterEveryYear();
    void leapYears_data();
    void leapYears();
    void weekTable_data();
    void weekTable();
    void weekEveryDay();
    void easterOutOfRange();
    void dayOfYearTable_data();
    void dayOfYearTable();
    void dayOfYearEveryDay();
};

void TestCalendarRules::easterTable_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::newRow("2005") << 2005 << 3 << 27;
    QTest::newRow("2000, epact 24 raised") << 2000 << 4 << 23;
    QTest::newRow("1954, epact 25 raised with G > 11") << 1954 << 4 << 18;
    QTest::newRow("2285, earliest") << 2285 << 3 << 22;
    QTest::newRow("2038, latest") << 2038 << 4 << 25;
    QTest::newRow("9006, negative epact sum") << 9006 << 4 << 20;
    QTest::newRow("9999") << 9999 << 3 << 28;
    QTest::newRow("year 1") << 1 << 4 << 1;
}

void TestCalendarRules::easterTable()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    const TDateValue easter = EasterDate(year);
    QCOMPARE(easter, encodeDate(year, month, day));
    QCOMPARE(dayOfWeek(easter), 1);
}

void TestCalendarRules::easterEveryYear()
{
    for (int y = 1; y <= 9999; ++y) {
        const TDateValue easter = EasterDate(y);
        const year_month_day expected = meeusEaster(y);
        const DateParts got = decodeDate(easter);
        QVERIFY2(got.year == y && got.month == int(unsigned(expected.month())) && got.day == int(unsigned(expected.day())),
                 qPrintable(QString::number(y)));
        QCOMPARE(easter - std::trunc(easter), 0.0);
        QCOMPARE(dayOfWeek(easter), 1);
        QVERIFY(easter >= encodeDate(y, 3, 22) && easter <= encodeDate(y, 4, 25));
    }
}

void TestCalendarRules::leapYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");
    QTest::newRow("400-years leap 1600") << 1600 << true;
    QTest::newRow("400-years leap 2000") << 2000 << true;
    QTest::newRow("4-years leap 2004") << 2004 << true;
    QTest::newRow("century common 1900") << 1900 << false;
    QTest::newRow("common 2005") << 2005 << false;
    QTest::newRow("century common 2100") << 2100 << false;
}

void TestCalendarRules::leapYears()
{
    QFETCH(int, year);
    QFETCH(bool, leap);
    QCOMPARE(IsLeap(std::uint16_t(year)), leap);
}

void TestCalendarRules::weekTable_data()
{
    QTest::addColumn<TDateValue>("day");
    QTest::addColumn<int>("week");
    QTest::newRow("1 Jan 2005, ISO 2004-W53") << date(2005, 1, 1) << 1;
    QTest::newRow("2 Jan 2005, ISO 2004-W53") << date(2005, 1, 2) << 1;
    QTest::newRow("3 Jan 2005") << date(2005, 1, 3) << 1;
    QTest::newRow("2 Apr 2005") << date(2005, 4, 2) << 13;
    QTest::newRow("31 Dec 2005") << date(2005, 12, 31) << 52;
    QTest::newRow("1 Jan 2006, ISO 2005-W52") << date(2006, 1, 1) << 1;
    QTest::newRow("1 Jan 2004") << date(2004, 1, 1) << 1;
    QTest::newRow("26 Dec 2004") << date(2004, 12, 26) << 52;
    QTest::newRow("27 Dec 2004, ISO W53") << date(2004, 12, 27) << 1;
    QTest::newRow("1 Jan 2010, ISO 2009-W53") << date(2010, 1, 1) << 1;
    QTest::newRow("4 Jan 2010") << date(2010, 1, 4) << 1;
    QTest::newRow("30 Dec 2019, ISO 2020-W1") << date(2019, 12, 30) << 1;
    QTest::newRow("28 Dec 2020, ISO W53") << date(2020, 12, 28) << 1;
}

void TestCalendarRules::weekTable()
{
    QFETCH(TDateValue, day);
    QFETCH(int, week);
    QCOMPARE(WeekOfYear(day), week);
}

void TestCalendarRules::weekEveryDay()
{
    const sys_days first = sys_days{year{1} / January / 1};
    const sys_days last = sys_days{year{9999} / December / 31};
    for (sys_days d = first; d <= last; d += days{1}) {
        const auto [isoYear, isoWeekNumber] = isoWeek(d);
        const int expected = (isoYear != int(year_month_day{d}.year()) || isoWeekNumber == 53) ? 1 : isoWeekNumber;
        const int got = WeekOfYear(static_cast<TDateValue>(fromSysDays(d)));
        if (got != expected)
            QFAIL(qPrintable(QStringLiteral("day %1: %2, expected %3").arg(fromSysDays(d)).arg(got).arg(expected)));
    }
}

void TestCalendarRules::easterOutOfRange()
{
    for (int y : {0, -1, 10000}) {
        try {
            EasterDate(y);
            QFAIL("no error");
        } catch (const PlatformError &e) {
            QCOMPARE(QString::fromStdString(e.what()), QStringLiteral("Invalid argument to date encode"));
        }
    }
}

void TestCalendarRules::dayOfYearTable_data()
{
    QTest::addColumn<TDateValue>("day");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("left");
    QTest::newRow("1 January") << date(2026, 1, 1) << 1 << 364;
    QTest::newRow("1 March, common year") << date(2026, 3, 1) << 60 << 305;
    QTest::newRow("29 February 2024") << date(2024, 2, 29) << 60 << 306;
    QTest::newRow("1 March 2024") << date(2024, 3, 1) << 61 << 305;
    QTest::newRow("31 December 2024") << date(2024, 12, 31) << 366 << 0;
    QTest::newRow("31 December 1900, common") << date(1900, 12, 31) << 365 << 0;
    QTest::newRow("31 December 2000, leap") << date(2000, 12, 31) << 366 << 0;
    QTest::newRow("evening before the epoch") << date(1899, 12, 29) + (-0.75) << 363 << 2;
    QTest::newRow("noon of 17 December 2026") << date(2026, 12, 17) + 0.5 << 351 << 14;
    QTest::newRow("1 January of year 1") << date(1, 1, 1) << 1 << 364;
    QTest::newRow("31 December 9999") << date(9999, 12, 31) << 365 << 0;
}

void TestCalendarRules::dayOfYearTable()
{
    QFETCH(TDateValue, day);
    QFETCH(int, number);
    QFETCH(int, left);
    QCOMPARE(DayOfYear(day), number);
    QCOMPARE(DaysLeftInYear(day), left);
}

// Every day of the years 1 to 9999, counted from 1 January on; the days left
// counted back from 31 December.
void TestCalendarRules::dayOfYearEveryDay()
{
    const sys_days first = sys_days{year{1} / January / 1};
    const sys_days last = sys_days{year{9999} / December / 31};
    int counted = 0;
    for (sys_days d = first; d <= last; d += days{1}) {
        const year_month_day ymd{d};
        counted = ymd.month() == January && ymd.day() == std::chrono::day{1} ? 1 : counted + 1;
        const int left = (sys_days{ymd.year() / December / 31} - d).count();
        const auto value = static_cast<TDateValue>(fromSysDays(d));
        if (DayOfYear(value) != counted || DaysLeftInYear(value) != left)
            QFAIL(qPrintable(QStringLiteral("day %1").arg(value)));
    }
}

QTEST_GUILESS_MAIN(TestCalendarRules)
#include "tst_calendarrules.moc"
