// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/PlatformError.h"
#include "dates/DateValue.h"

#include <QtTest>

#include <chrono>

using namespace std::chrono;

// Checks the day count behind TDateValue: whole days from 30 December 1899 with the time of day as
// the fraction. Fixed values pin the scale, then a walk over the calendar compares encodeDate,
// decodeDate and dayOfWeek with <chrono>. Dates outside the calendar must throw PlatformError. The
// last tests join a date and a time and split them again, with care for days before the epoch,
// where the number is negative but the fraction still counts forward from midnight.
class TestDateValue : public QObject
{
    Q_OBJECT

private slots:
    void epoch();
    void everyDayRoundTrips();
    void invalidDates_data();
    void invalidDates();
    void timeOfDay_data();
    void timeOfDay();
    void wholeDaysCutTowardZero();
};

void TestDateValue::epoch()
{
    QCOMPARE(encodeDate(1899, 12, 30), 0.0);
    QCOMPARE(encodeDate(1900, 1, 1), 2.0);
    QCOMPARE(encodeDate(2005, 4, 2), 38444.0);
    QCOMPARE(encodeDate(1, 1, 1), -693593.0);
    QCOMPARE(encodeDate(9999, 12, 31), 2958465.0);
}

// Every day of the years 1 to 9999: build and split agree with <chrono>, the
// next day is one more, and the weekday follows on.
void TestDateValue::everyDayRoundTrips()
{
    // Starts one day before the first date, so that the check v == previous + 1 holds on the first
    // pass too.
    TDateValue previous = encodeDate(1, 1, 1) - 1;
    int previousWeekday = 0;
    bool first = true;
    for (sys_days d = sys_days{year{1} / January / 1}; d <= sys_days{year{9999} / December / 31}; d += days{1}) {
        const year_month_day ymd{d};
        const int y = int(ymd.year()), m = int(unsigned(ymd.month())), dd = int(unsigned(ymd.day()));
        const TDateValue v = encodeDate(y, m, dd);
        const DateParts parts = decodeDate(v);
        if (parts.year != y || parts.month != m || parts.day != dd || v != previous + 1)
            QFAIL(qPrintable(QStringLiteral("%1-%2-%3").arg(y).arg(m).arg(dd)));
        const int wd = dayOfWeek(v);
        // c_encoding() counts from 0 for Sunday and dayOfWeek from 1, hence the + 1. The % 7 turns
        // Saturday, 7, into Sunday, 1; the first day has no weekday before it to follow.
        if (wd != int(weekday{d}.c_encoding()) + 1 || (!first && wd != previousWeekday % 7 + 1))
            QFAIL(qPrintable(QStringLiteral("weekday of %1-%2-%3").arg(y).arg(m).arg(dd)));
        first = false;
        previous = v;
        previousWeekday = wd;
    }
    QCOMPARE(dayOfWeek(encodeDate(2005, 4, 2)), 7);   // a Saturday
}

void TestDateValue::invalidDates_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::newRow("year 0") << 0 << 1 << 1;
    QTest::newRow("year 10000") << 10000 << 1 << 1;
    QTest::newRow("month 0") << 2005 << 0 << 1;
    QTest::newRow("month 13") << 2005 << 13 << 1;
    QTest::newRow("day 0") << 2005 << 1 << 0;
    QTest::newRow("29 February of a common year") << 2005 << 2 << 29;
    QTest::newRow("29 February 1900") << 1900 << 2 << 29;
    QTest::newRow("31 April") << 2005 << 4 << 31;
}

void TestDateValue::invalidDates()
{
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    try {
        encodeDate(y, m, d);
        // Reached when encodeDate returns normally. An exception of another type is not caught
        // here and fails the test as well.
        QFAIL("no error");
    } catch (const PlatformError &e) {
        QCOMPARE(QString::fromStdString(e.what()), QStringLiteral("Invalid argument to date encode"));
    }
}

void TestDateValue::timeOfDay_data()
{
    QTest::addColumn<TDateValue>("date");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("mi");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("ms");
    QTest::newRow("after the epoch") << encodeDate(2005, 4, 2) << 15 << 20 << 49 << 500;
    // Day -693593 at 6:00 has to become -693593.25. Adding the 0.25 would give -693592.75, which
    // splits into the following day at 18:00.
    QTest::newRow("before the epoch") << encodeDate(1, 1, 1) << 6 << 0 << 0 << 0;
    // The fraction is not exact in binary, so decoding must neither drop to 998 milliseconds nor
    // spill over into the next day.
    QTest::newRow("last millisecond") << encodeDate(9999, 12, 31) << 23 << 59 << 59 << 999;
    // The value lies just beyond -1.5, so rounding to the nearest day instead of cutting would
    // give -2.
    QTest::newRow("the day before the epoch") << encodeDate(1899, 12, 29) << 12 << 0 << 0 << 1;
}

void TestDateValue::timeOfDay()
{
    QFETCH(TDateValue, date);
    QFETCH(int, h);
    QFETCH(int, mi);
    QFETCH(int, s);
    QFETCH(int, ms);
    const TDateValue v = combineDateTime(date, encodeTime(h, mi, s, ms));
    const TimeParts t = decodeTime(v);
    QCOMPARE(t.hour, h);
    QCOMPARE(t.minute, mi);
    QCOMPARE(t.second, s);
    QCOMPARE(t.msec, ms);
    const DateParts d = decodeDate(v);
    QCOMPARE(encodeDate(d.year, d.month, d.day), date);
}

void TestDateValue::wholeDaysCutTowardZero()
{
    QCOMPARE(wholeDays(38444.75), qint64(38444));
    // Rounding down would give -2 and leave a fraction of 0.75, which is 18:00. Cutting gives day
    // -1, 29 December 1899, and 0.25 is 6:00.
    QCOMPARE(wholeDays(-1.25), qint64(-1));
    QCOMPARE(decodeTime(-1.25).hour, 6);
    QCOMPARE(decodeDate(-1.25).day, 29);
}

QTEST_GUILESS_MAIN(TestDateValue)
#include "tst_datevalue.moc"
