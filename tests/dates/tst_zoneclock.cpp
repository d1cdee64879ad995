// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/ZoneClock.h"

#include <QtTest>

namespace {

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

const QTimeZone kUtc = QTimeZone::utc();
const QTimeZone kRome("Europe/Rome");

} // namespace

class TestZoneClock : public QObject
{
    Q_OBJECT

private slots:
    void minute_data();
    void minute();
    void dayStart_data();
    void dayStart();
};

// The offsets and changes below are the zone files' as `zdump -v` prints
// them: Rome at +00:49:56 (its mean time) until 22:59:59 UT on 31 October
// 1893, then +01:00; summer time there from 01:00 UT on 29 March 2026 to
// 01:00 UT on 25 October 2026.
void TestZoneClock::minute_data()
{
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<QDateTime>("shown");
    // To the nearest minute, half a minute up; a day, a month and a year
    // turn with it.
    QTest::newRow("on the minute") << utc(2026, 12, 24, 1, 28) << kUtc << utc(2026, 12, 24, 1, 28);
    QTest::newRow("29.999 s down") << utc(2026, 12, 24, 1, 28, 29, 999) << kUtc << utc(2026, 12, 24, 1, 28);
    QTest::newRow("29 s down") << utc(2026, 12, 24, 1, 28, 29) << kUtc << utc(2026, 12, 24, 1, 28);
    QTest::newRow("30 s up") << utc(2026, 12, 24, 1, 28, 30) << kUtc << utc(2026, 12, 24, 1, 29);
    QTest::newRow("59.999 s up") << utc(2026, 12, 24, 1, 28, 59, 999) << kUtc << utc(2026, 12, 24, 1, 29);
    QTest::newRow("up into the next day") << utc(2026, 12, 23, 23, 59, 30) << kUtc << utc(2026, 12, 24, 0, 0);
    QTest::newRow("up into 1 March") << utc(2027, 2, 28, 23, 59, 45) << kUtc << utc(2027, 3, 1, 0, 0);
    QTest::newRow("up into 29 February") << utc(2028, 2, 28, 23, 59, 31) << kUtc << utc(2028, 2, 29, 0, 0);
    QTest::newRow("up into the next year") << utc(2032, 12, 31, 23, 59, 59) << kUtc << utc(2033, 1, 1, 0, 0);
    QTest::newRow("down at the year's first minute") << utc(2033, 1, 1, 0, 0, 29) << kUtc << utc(2033, 1, 1, 0, 0);
    // On a clock that changes.
    QTest::newRow("Rome, up across spring forward")
        << utc(2026, 3, 29, 0, 59, 40) << kRome << QDateTime(QDate(2026, 3, 29), QTime(3, 0), kRome);
    QTest::newRow("Rome, up across fall back, the second 02:00")
        << utc(2026, 10, 25, 0, 59, 40) << kRome << utc(2026, 10, 25, 1, 0);
    // Rome's mean time: 19:58:00 UT is 20:47:56 on Rome's clock, shown as
    // 20:48 there, not as 20:47 (UT's minute carried over).
    QTest::newRow("Rome's mean time, up on its own clock")
        << utc(1850, 6, 21, 19, 58) << kRome << utc(1850, 6, 21, 19, 58, 4);
    QTest::newRow("Rome's mean time, down on its own clock")
        << utc(1850, 6, 21, 19, 57, 30) << kRome << utc(1850, 6, 21, 19, 57, 4);
    QTest::newRow("Rome, up across the end of its mean time")
        << utc(1893, 10, 31, 22, 59, 50) << kRome << QDateTime(QDate(1893, 11, 1), QTime(0, 0), kRome);
}

// The minute the texts show for an instant, on the zone's clock and in it.
void TestZoneClock::minute()
{
    QFETCH(QDateTime, at);
    QFETCH(QTimeZone, zone);
    QFETCH(QDateTime, shown);
    const QDateTime got = ZoneClock::minute(at, zone);
    QCOMPARE(got, shown);
    QCOMPARE(got.timeZone(), zone);
    QCOMPARE(got.time().second(), 0);
    QCOMPARE(got.time().msec(), 0);
}

// Changes from `zdump -v`: Sao Paulo put its clock from 00:00 to 01:00 on
// 4 November 2018; Apia went from 23:59:59 on 29 December 2011 (-10:00) to
// 00:00 on 31 December (+14:00), skipping the 30th.
void TestZoneClock::dayStart_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<QDateTime>("start");
    const QTimeZone saoPaulo("America/Sao_Paulo"), apia("Pacific/Apia");
    QTest::newRow("an ordinary day") << QDate(2026, 12, 18) << kRome << utc(2026, 12, 17, 23, 0);
    QTest::newRow("a day of 23 hours") << QDate(2026, 3, 29) << kRome << utc(2026, 3, 28, 23, 0);
    QTest::newRow("a midnight skipped") << QDate(2018, 11, 4) << saoPaulo << utc(2018, 11, 4, 3, 0);
    QTest::newRow("the day before the skipped day") << QDate(2011, 12, 29) << apia << utc(2011, 12, 29, 10, 0);
    QTest::newRow("a day skipped: no length") << QDate(2011, 12, 30) << apia << utc(2011, 12, 30, 10, 0);
    QTest::newRow("the day after it") << QDate(2011, 12, 31) << apia << utc(2011, 12, 30, 10, 0);
    QTest::newRow("the first day") << QDate(1, 1, 1) << kUtc << utc(1, 1, 1, 0, 0);
}

void TestZoneClock::dayStart()
{
    QFETCH(QDate, date);
    QFETCH(QTimeZone, zone);
    QFETCH(QDateTime, start);
    QCOMPARE(ZoneClock::dayStart(date, zone), start);
}

QTEST_GUILESS_MAIN(TestZoneClock)
#include "tst_zoneclock.moc"
