// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/DateValue.h"
#include "rules/Holidays.h"
#include "rules/MovableFeasts.h"

#include <QtTest>

#include <chrono>
#include <set>

using namespace std::chrono;

namespace {

// Easter Sunday by Gauss's rule (1800, with the correction of 1816), with its
// two exceptions, independent of the algorithm the program uses.
sys_days gaussEaster(int y)
{
    const int a = y % 19, b = y % 4, c = y % 7, k = y / 100;
    const int p = (13 + 8 * k) / 25, q = k / 4;
    const int m = (15 - p + k - q) % 30, n = (4 + k - q) % 7;
    const int d = (19 * a + m) % 30;
    const int e = (2 * b + 4 * c + 6 * d + n) % 7;
    int march = 22 + d + e;                             // a day of March, or past it into April
    if (d == 29 && e == 6)
        march = 31 + 19;                                // 26 April becomes 19 April
    else if (d == 28 && e == 6 && (11 * m + 11) % 30 < 19)
        march = 31 + 18;                                // 25 April becomes 18 April
    return sys_days{year{y} / March / 1} + days{march - 1};
}

// The first Sunday of Advent: the Sunday on 30 November or nearest to it
// (Normae universales de anno liturgico et de calendario, 1969, n. 39).
sys_days adventSunday(int y)
{
    const sys_days november30{year{y} / November / 30};
    sys_days sunday = november30 - days{3};
    while (weekday{sunday} != Sunday)
        sunday += days{1};
    return sunday;
}

TDateValue value(sys_days day)
{
    return static_cast<TDateValue>(fromSysDays(day));
}

using Entry = std::pair<TDateValue, QString>;

// The feasts as the calendar defines them, counted from Gauss's Easter.
std::vector<Entry> expected(int y)
{
    const sys_days easter = gaussEaster(y);
    // Thursday until 1976; from 1977 the Sunday after (L. 54/1977 and the
    // Italian bishops' decision of that year).
    const int thursdayToSunday = y >= 1977 ? 3 : 0;
    return {
        {value(easter - days{52}), QStringLiteral("Giovedì grasso")},
        {value(easter - days{47}), QStringLiteral("Martedì grasso")},
        {value(easter - days{46}), QStringLiteral("Mercoledì delle Ceneri")},
        {value(easter - weeks{1}), QStringLiteral("Domenica delle Palme")},
        {value(easter - days{2}), QStringLiteral("Venerdì santo")},
        {value(easter + days{39 + thursdayToSunday}), QStringLiteral("Ascensione")},
        {value(easter + weeks{7}), QStringLiteral("Pentecoste")},
        {value(easter + weeks{8} + days{4 + thursdayToSunday}), QStringLiteral("Corpus Domini")},
        {value(adventSunday(y)), QStringLiteral("Prima domenica di Avvento")},
    };
}

} // namespace

class TestMovableFeasts : public QObject
{
    Q_OBJECT

private slots:
    void everyGregorianYear();
    void published_data();
    void published();
    void theThursdaysWereHolidays();
    void everyDayAgreesWithTheYear();
    void outOfRange();
};

// 1583 to 9999: the same days and names, in that order, each a whole day of
// its own year; Palm Sunday, Pentecost and Advent a Sunday, Ascension and
// Corpus Domini a Thursday or a Sunday as the year's rule says.
void TestMovableFeasts::everyGregorianYear()
{
    for (int y = 1583; y <= 9999; ++y) {
        std::vector<Entry> got;
        for (const Feast &feast : MovableFeastsOf(y))
            got.push_back({feast.date, feast.name});
        if (got != expected(y))
            QFAIL(qPrintable(QStringLiteral("year %1").arg(y)));
        for (const Entry &entry : got)
            QVERIFY(decodeDate(entry.first).year == y);
        QCOMPARE(dayOfWeek(got[5].first), y >= 1977 ? 1 : 5);
        QCOMPARE(dayOfWeek(got[7].first), y >= 1977 ? 1 : 5);
        QCOMPARE(dayOfWeek(got[8].first), 1);
    }
}

// Dates printed for a year: the Pope's Epiphany announcement of 2024, with
// the Ascension kept in Italy on Sunday 12 May (MeteoWeb, 6 January 2024);
// the Italian liturgical calendar of 1978 (Cathopedia, "26 marzo 1978");
// the Thursdays of 1976, holidays by L. 27 maggio 1949 n. 260 until 1977.
void TestMovableFeasts::published_data()
{
    QTest::addColumn<TDateValue>("day");
    QTest::addColumn<QString>("name");
    QTest::newRow("Ceneri 2024") << encodeDate(2024, 2, 14) << QStringLiteral("Mercoledì delle Ceneri");
    QTest::newRow("Ascension Thursday 2024") << encodeDate(2024, 5, 9) << QString();
    QTest::newRow("Ascensione 2024 in Italy") << encodeDate(2024, 5, 12) << QStringLiteral("Ascensione");
    QTest::newRow("Pentecoste 2024") << encodeDate(2024, 5, 19) << QStringLiteral("Pentecoste");
    QTest::newRow("Avvento 2024") << encodeDate(2024, 12, 1) << QStringLiteral("Prima domenica di Avvento");
    QTest::newRow("Easter Sunday 2024") << encodeDate(2024, 3, 31) << QString();
    QTest::newRow("Easter Monday 2024") << encodeDate(2024, 4, 1) << QString();
    QTest::newRow("Ascensione 1978") << encodeDate(1978, 5, 7) << QStringLiteral("Ascensione");
    QTest::newRow("Corpus Domini 1978") << encodeDate(1978, 5, 28) << QStringLiteral("Corpus Domini");
    QTest::newRow("Avvento 1978") << encodeDate(1978, 12, 3) << QStringLiteral("Prima domenica di Avvento");
    QTest::newRow("Ascensione 1976, Thursday") << encodeDate(1976, 5, 27) << QStringLiteral("Ascensione");
    QTest::newRow("Corpus Domini 1976, Thursday") << encodeDate(1976, 6, 17) << QStringLiteral("Corpus Domini");
    QTest::newRow("Sunday after Ascension 1976") << encodeDate(1976, 5, 30) << QString();
    QTest::newRow("Giovedì grasso 2026") << encodeDate(2026, 2, 12) << QStringLiteral("Giovedì grasso");
    QTest::newRow("Martedì grasso 2026") << encodeDate(2026, 2, 17) << QStringLiteral("Martedì grasso");
    QTest::newRow("Palme 2026") << encodeDate(2026, 3, 29) << QStringLiteral("Domenica delle Palme");
    QTest::newRow("Venerdì santo 2026") << encodeDate(2026, 4, 3) << QStringLiteral("Venerdì santo");
    QTest::newRow("Advent on 27 November, 2022") << encodeDate(2022, 11, 27) << QStringLiteral("Prima domenica di Avvento");
    QTest::newRow("Advent on 3 December, 2023") << encodeDate(2023, 12, 3) << QStringLiteral("Prima domenica di Avvento");
}

void TestMovableFeasts::published()
{
    QFETCH(TDateValue, day);
    QFETCH(QString, name);
    QCOMPARE(MovableFeastName(day), name);
    QCOMPARE(MovableFeastName(day + 0.75), name);   // the time of day does not count
}

// 1949 to 1976 the Thursdays of Ascension and Corpus Domini were also
// holidays by law: the two lists name the same days.
void TestMovableFeasts::theThursdaysWereHolidays()
{
    for (int y = 1950; y <= 1976; ++y) {
        for (const Feast &feast : MovableFeastsOf(y)) {
            if (feast.name == QStringLiteral("Ascensione") || feast.name == QStringLiteral("Corpus Domini"))
                QCOMPARE(HolidayName(feast.date), feast.name);
        }
    }
}

// Every day of the years around 1977 and of the last ten: named exactly
// when the year's list holds it.
void TestMovableFeasts::everyDayAgreesWithTheYear()
{
    std::vector<int> years{1583};
    for (int y = 1970; y <= 2030; ++y)
        years.push_back(y);
    for (int y = 9990; y <= 9999; ++y)
        years.push_back(y);
    for (const int y : years) {
        std::set<TDateValue> listed;
        for (const Feast &feast : MovableFeastsOf(y))
            listed.insert(feast.date);
        for (TDateValue d = encodeDate(y, 1, 1); d <= encodeDate(y, 12, 31); d += 1) {
            if (MovableFeastName(d).isEmpty() == (listed.count(d) > 0))
                QFAIL(qPrintable(QStringLiteral("day %1").arg(d)));
        }
    }
}

void TestMovableFeasts::outOfRange()
{
    QVERIFY(MovableFeastsOf(0).empty());
    QVERIFY(MovableFeastsOf(-1).empty());
    QVERIFY(MovableFeastsOf(10000).empty());
    QCOMPARE(MovableFeastsOf(1).size(), std::size_t(9));
    QCOMPARE(MovableFeastsOf(9999).size(), std::size_t(9));
}

QTEST_GUILESS_MAIN(TestMovableFeasts)
#include "tst_movablefeasts.moc"
