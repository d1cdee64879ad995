// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/DateValue.h"
#include "rules/Holidays.h"

#include <QtTest>

#include <chrono>
#include <set>

using namespace std::chrono;

namespace {

// Easter Sunday by Oudin's algorithm (1940), independent of the one the
// program uses: day and month of a Gregorian year.
year_month_day oudinEaster(int y)
{
    const int c = y / 100, n = y % 19, k = (c - 17) / 25;
    int i = c - c / 4 - (c - k) / 3 + 19 * n + 15;
    i %= 30;
    i -= (i / 28) * (1 - (i / 28) * (29 / (i + 1)) * ((21 - n) / 11));
    int j = (y + y / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;
    const int m = 3 + (l + 40) / 44;
    const int d = l + 28 - 31 * (m / 4);
    return year{y} / month(unsigned(m)) / day(unsigned(d));
}

enum class When { Fixed, FromEaster, FirstSunday };

// The holidays as the texts give them, each with the span of days on which
// the text holding it was in force: from (inclusive) to until (exclusive),
// as year-month-day numbers. Written from the texts, not from the program:
//   L. 27 maggio 1949 n. 260 art. 1 and 2, in force 1 June 1949;
//   L. 5 marzo 1977 n. 54 art. 1, in force 8 March 1977;
//   D.P.R. 28 dicembre 1985 n. 792, in force 1 January 1986;
//   L. 20 novembre 2000 n. 336: 2 June from 2001;
//   D.L. 22 febbraio 2011 n. 5: 17 March 2011 only;
//   L. 1 marzo 2024 n. 27: 4 November without civil effects;
//   L. 8 ottobre 2025 n. 151: 4 October from 1 January 2026.
struct Row
{
    When when;
    int a, b;          // month and day; days after Easter; the month
    int from, until;   // yyyymmdd
    const char *name;
};

constexpr int Never = 99999999;
constexpr Row Table[] = {
    {When::Fixed, 1, 1, 19490601, Never, "Capodanno"},
    {When::Fixed, 1, 6, 19490601, 19770308, "Epifania"},
    {When::Fixed, 1, 6, 19860101, Never, "Epifania"},
    {When::Fixed, 3, 17, 20110101, 20120101, "150° anniversario dell'Unità d'Italia"},
    {When::Fixed, 3, 19, 19490601, 19770308, "San Giuseppe"},
    {When::Fixed, 4, 25, 19490601, Never, "Anniversario della Liberazione"},
    {When::FromEaster, 1, 0, 19490601, Never, "Lunedì dell'Angelo"},
    {When::FromEaster, 39, 0, 19490601, 19770308, "Ascensione"},
    {When::FromEaster, 60, 0, 19490601, 19770308, "Corpus Domini"},
    {When::Fixed, 5, 1, 19490601, Never, "Festa del Lavoro"},
    {When::Fixed, 6, 2, 19490601, 19770308, "Festa della Repubblica"},
    {When::FirstSunday, 6, 0, 19770101, 20010101, "Festa della Repubblica"},
    {When::Fixed, 6, 2, 20010101, Never, "Festa della Repubblica"},
    {When::Fixed, 6, 29, 19490601, 19770308, "Santi Pietro e Paolo"},
    {When::Fixed, 8, 15, 19490601, Never, "Assunzione della Beata Vergine Maria"},
    {When::Fixed, 10, 4, 20260101, Never, "San Francesco d'Assisi"},
    {When::Fixed, 11, 1, 19490601, Never, "Ognissanti"},
    {When::Fixed, 11, 4, 19490601, 19770308, "Giorno dell'Unità nazionale"},
    {When::FirstSunday, 11, 0, 19770101, 20240101, "Giorno dell'Unità nazionale"},
    {When::Fixed, 12, 8, 19490601, Never, "Immacolata Concezione"},
    {When::Fixed, 12, 25, 19490601, Never, "Natale"},
    {When::Fixed, 12, 26, 19490601, Never, "Santo Stefano"},
};

year_month_day dayOf(const Row &row, int y)
{
    switch (row.when) {
    case When::Fixed:
        return year{y} / month(unsigned(row.a)) / day(unsigned(row.b));
    case When::FromEaster:
        return year_month_day{sys_days{oudinEaster(y)} + days{row.a}};
    case When::FirstSunday:
        return year_month_day{sys_days{year{y} / month(unsigned(row.a)) / Sunday[1]}};
    }
    return {};
}

int number(const year_month_day &d)
{
    return int(d.year()) * 10000 + int(unsigned(d.month())) * 100 + int(unsigned(d.day()));
}

using Entry = std::pair<int, QString>;   // yyyymmdd and name

std::multiset<Entry> expected(int y)
{
    std::multiset<Entry> entries;
    for (const Row &row : Table) {
        const int n = number(dayOf(row, y));
        if (n >= row.from && n < row.until)
            entries.insert({n, QString::fromUtf8(row.name)});
    }
    return entries;
}

} // namespace

class TestHolidays : public QObject
{
    Q_OBJECT

private slots:
    void everyYearAgainstTheTexts();
    void edges_data();
    void edges();
    void noneBeforeTheLaw();
    void everyDayAgreesWithTheYear();
};

// 1949 to 2100: the same days and names as the table, in date order, each
// date a whole day of its own year.
void TestHolidays::everyYearAgainstTheTexts()
{
    for (int y = 1949; y <= 2100; ++y) {
        const std::vector<Holiday> days = HolidaysOf(y);
        std::multiset<Entry> got;
        TDateValue previous = -1e9;
        for (const Holiday &h : days) {
            QVERIFY2(h.date >= previous, qPrintable(QString::number(y)));
            previous = h.date;
            QCOMPARE(h.date, std::floor(h.date));
            const DateParts p = decodeDate(h.date);
            QCOMPARE(p.year, y);
            got.insert({p.year * 10000 + p.month * 100 + p.day, h.name});
        }
        if (got != expected(y)) {
            QStringList lines;
            for (const Entry &e : got)
                lines << QStringLiteral("%1 %2").arg(e.first).arg(e.second);
            QFAIL(qPrintable(QStringLiteral("year %1: %2").arg(y).arg(lines.join(QStringLiteral("; ")))));
        }
    }
}

void TestHolidays::edges_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("name");

    QTest::newRow("1949 Ascension before the law") << 1949 << 5 << 26 << QString();
    QTest::newRow("25 April 1949 before the law") << 1949 << 4 << 25 << QString();
    QTest::newRow("2 June 1949") << 1949 << 6 << 2 << QStringLiteral("Festa della Repubblica");
    QTest::newRow("Corpus Domini 1949") << 1949 << 6 << 16 << QStringLiteral("Corpus Domini");
    QTest::newRow("San Giuseppe 1976") << 1976 << 3 << 19 << QStringLiteral("San Giuseppe");
    QTest::newRow("Epifania 1977, before L. 54") << 1977 << 1 << 6 << QStringLiteral("Epifania");
    QTest::newRow("San Giuseppe 1977, after L. 54") << 1977 << 3 << 19 << QString();
    QTest::newRow("first Sunday of June 1977") << 1977 << 6 << 5 << QStringLiteral("Festa della Repubblica");
    QTest::newRow("2 June 1977") << 1977 << 6 << 2 << QString();
    QTest::newRow("6 January 1980") << 1980 << 1 << 6 << QString();
    QTest::newRow("2 June 1980") << 1980 << 6 << 2 << QString();
    QTest::newRow("6 January 1985") << 1985 << 1 << 6 << QString();
    QTest::newRow("6 January 1986") << 1986 << 1 << 6 << QStringLiteral("Epifania");
    QTest::newRow("2 June 2000") << 2000 << 6 << 2 << QString();
    QTest::newRow("first Sunday of June 2000") << 2000 << 6 << 4 << QStringLiteral("Festa della Repubblica");
    QTest::newRow("2 June 2001") << 2001 << 6 << 2 << QStringLiteral("Festa della Repubblica");
    QTest::newRow("first Sunday of June 2001") << 2001 << 6 << 3 << QString();
    QTest::newRow("17 March 2011") << 2011 << 3 << 17 << QStringLiteral("150° anniversario dell'Unità d'Italia");
    QTest::newRow("17 March 2012") << 2012 << 3 << 17 << QString();
    QTest::newRow("Easter Monday on 25 April 2011") << 2011 << 4 << 25
                                                     << QStringLiteral("Anniversario della Liberazione, Lunedì dell'Angelo");
    QTest::newRow("Easter Sunday 2024") << 2024 << 3 << 31 << QString();
    QTest::newRow("Easter Monday 2024") << 2024 << 4 << 1 << QStringLiteral("Lunedì dell'Angelo");
    QTest::newRow("first Sunday of November 2023") << 2023 << 11 << 5 << QStringLiteral("Giorno dell'Unità nazionale");
    QTest::newRow("first Sunday of November 2024") << 2024 << 11 << 3 << QString();
    QTest::newRow("4 October 2025") << 2025 << 10 << 4 << QString();
    QTest::newRow("4 October 2026") << 2026 << 10 << 4 << QStringLiteral("San Francesco d'Assisi");
    QTest::newRow("Santo Stefano 9999") << 9999 << 12 << 26 << QStringLiteral("Santo Stefano");
    QTest::newRow("ordinary day") << 2026 << 12 << 16 << QString();
}

void TestHolidays::edges()
{
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    QFETCH(QString, name);
    QCOMPARE(HolidayName(encodeDate(y, m, d)), name);
    QCOMPARE(HolidayName(encodeDate(y, m, d) + 0.75), name);   // the time of day does not count
}

void TestHolidays::noneBeforeTheLaw()
{
    for (int y = 1; y <= 1948; ++y)
        QVERIFY(HolidaysOf(y).empty());
    QVERIFY(HolidaysOf(0).empty());
    QVERIFY(HolidaysOf(10000).empty());
    for (const Holiday &h : HolidaysOf(1949))
        QVERIFY(h.date >= encodeDate(1949, 6, 1));
}

// Every day of 1949 to 2100 and of the last ten years: named exactly when
// the year's list holds it.
void TestHolidays::everyDayAgreesWithTheYear()
{
    std::vector<int> years;
    for (int y = 1949; y <= 2100; ++y)
        years.push_back(y);
    for (int y = 9990; y <= 9999; ++y)
        years.push_back(y);
    for (const int y : years) {
        std::set<TDateValue> listed;
        for (const Holiday &h : HolidaysOf(y))
            listed.insert(h.date);
        const TDateValue first = encodeDate(y, 1, 1);
        const TDateValue last = encodeDate(y, 12, 31);
        for (TDateValue d = first; d <= last; d += 1) {
            if (HolidayName(d).isEmpty() == (listed.count(d) > 0))
                QFAIL(qPrintable(QStringLiteral("day %1").arg(d)));
        }
    }
}

QTEST_GUILESS_MAIN(TestHolidays)
#include "tst_holidays.moc"
