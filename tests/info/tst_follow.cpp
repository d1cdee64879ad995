// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/DateValue.h"
#include "info/Follow.h"
#include "shared/TimeZoneGuard.h"

#include <QDateTime>
#include <QTimeZone>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The deadline of `orvenda-info --segui`: the first moment of the next local
// day, checked against Qt's own reading of the zone files.
class TestFollow : public QObject
{
    Q_OBJECT

private slots:
    void nextMidnight_data();
    void nextMidnight();
    void neverBeforeNextSecond();
};

void TestFollow::nextMidnight_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDateTime>("next");   // in the zone, or in UTC

    const auto at = [](const char *zone, QDate date, QTime time) {
        return QDateTime(date, time, QTimeZone(zone));
    };
    QTest::newRow("Rome, a plain day") << QByteArray("Europe/Rome") << QDate(2026, 12, 15)
                                       << at("Europe/Rome", QDate(2026, 12, 16), QTime(0, 0));
    QTest::newRow("Rome, New Year's Eve") << QByteArray("Europe/Rome") << QDate(2026, 12, 31)
                                          << at("Europe/Rome", QDate(2027, 1, 1), QTime(0, 0));
    QTest::newRow("Rome, 28 February of a leap year") << QByteArray("Europe/Rome") << QDate(2028, 2, 28)
                                                      << at("Europe/Rome", QDate(2028, 2, 29), QTime(0, 0));
    // Summer time from midnight: the day starts at 01:00.
    QTest::newRow("Santiago, summer time at midnight") << QByteArray("America/Santiago") << QDate(2022, 9, 10)
                                                       << at("America/Santiago", QDate(2022, 9, 11), QTime(1, 0));
    QTest::newRow("Havana, summer time at midnight") << QByteArray("America/Havana") << QDate(2023, 3, 11)
                                                     << at("America/Havana", QDate(2023, 3, 12), QTime(1, 0));
    // Samoa crossed the date line: 30 December 2011 never began there.
    QTest::newRow("Apia, a day skipped") << QByteArray("Pacific/Apia") << QDate(2011, 12, 29)
                                         << at("Pacific/Apia", QDate(2011, 12, 31), QTime(0, 0));

    // Summer time and every kind of clock change, as the zone files give
    // them (zdump -v, tzdata 2024a), in UTC: a midnight the clock shows twice
    // could otherwise be either.
    const auto utc = [](QDate date, QTime time) { return QDateTime(date, time, Qt::UTC); };
    // Rome: CEST (+02) from 01:00 UT on the last Sunday of March to 01:00 UT
    // on the last Sunday of October, at 02:00 and 03:00 local.
    QTest::newRow("Rome, a summer day") << QByteArray("Europe/Rome") << QDate(2026, 7, 15)
                                        << utc(QDate(2026, 7, 15), QTime(22, 0));
    QTest::newRow("Rome, the day before spring forward") << QByteArray("Europe/Rome") << QDate(2026, 3, 28)
                                                         << utc(QDate(2026, 3, 28), QTime(23, 0));
    QTest::newRow("Rome, the day clocks spring forward") << QByteArray("Europe/Rome") << QDate(2026, 3, 29)
                                                         << utc(QDate(2026, 3, 29), QTime(22, 0));
    QTest::newRow("Rome, the day before fall back") << QByteArray("Europe/Rome") << QDate(2026, 10, 24)
                                                    << utc(QDate(2026, 10, 24), QTime(22, 0));
    QTest::newRow("Rome, the day clocks fall back") << QByteArray("Europe/Rome") << QDate(2026, 10, 25)
                                                    << utc(QDate(2026, 10, 25), QTime(23, 0));
    // Summer time from a skipped midnight: 00:00 becomes 01:00.
    QTest::newRow("Beirut, a skipped midnight") << QByteArray("Asia/Beirut") << QDate(2022, 3, 26)
                                                << utc(QDate(2022, 3, 26), QTime(22, 0));
    QTest::newRow("Sao Paulo, a skipped midnight") << QByteArray("America/Sao_Paulo") << QDate(2018, 11, 3)
                                                   << utc(QDate(2018, 11, 4), QTime(3, 0));
    // Summer time ends at local midnight, 00:00 back to 23:00: the hour
    // before midnight comes twice, midnight once, in standard time.
    QTest::newRow("Beirut, summer time ends at midnight") << QByteArray("Asia/Beirut") << QDate(2022, 10, 29)
                                                          << utc(QDate(2022, 10, 29), QTime(22, 0));
    QTest::newRow("Santiago, summer time ends at midnight") << QByteArray("America/Santiago") << QDate(2023, 4, 1)
                                                            << utc(QDate(2023, 4, 2), QTime(4, 0));
    // Havana falls back from 01:00 to 00:00: midnight comes twice, and the
    // day begins at the first, in summer time (04:00 UT, not 05:00).
    QTest::newRow("Havana, midnight twice") << QByteArray("America/Havana") << QDate(2023, 11, 4)
                                            << utc(QDate(2023, 11, 5), QTime(4, 0));
}

void TestFollow::nextMidnight()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(QDateTime, next);

    QVERIFY(next.isValid());
    const TimeZoneGuard guard(zone.constData());
    const TDateValue noon = combineDateTime(encodeDate(day.year(), day.month(), day.day()), encodeTime(12, 0, 0, 0));
    const std::time_t midday = QDateTime(day, QTime(12, 0), QTimeZone(zone)).toSecsSinceEpoch();
    QCOMPARE(qint64(Follow::nextMidnight(noon, midday)), next.toSecsSinceEpoch());
}

// A deadline already past would wake the loop at once, again and again.
void TestFollow::neverBeforeNextSecond()
{
    const TimeZoneGuard guard("Europe/Rome");
    const std::time_t midnight = QDateTime(QDate(2026, 12, 16), QTime(0, 0), QTimeZone("Europe/Rome")).toSecsSinceEpoch();
    QCOMPARE(Follow::nextMidnight(encodeDate(2026, 12, 15), midnight + 5), midnight + 6);
}

QTEST_GUILESS_MAIN(TestFollow)
#include "tst_follow.moc"
