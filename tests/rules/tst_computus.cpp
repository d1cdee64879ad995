// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/PlatformError.h"
#include "rules/Computus.h"

#include <QtTest>

#include <chrono>

using namespace std::chrono;

namespace {

// The epact by the Gregorian tables themselves (Encyclopaedia Britannica,
// 11th ed., "Calendar", "Epacts" and its Table III, the extended table of
// epacts): from 1583 to 1699 the line D, whose epact for the golden number 1
// is 1; each column after it adds 11, rejecting 30. At the turn of a century
// the solar equation takes a line down when the year is not a leap year, and
// the lunar equation a line up in 1800 and every 300 years after it, seven
// times, the eighth 400 years later, eight days in 2500 years, and so again
// from 4300 (ibid.: "In 1800 the solar equation again occurred ...; but in
// this year the lunar equation also occurred"). Walked century by century,
// not by the closed formula under test.
int tableEpact(int y, int golden)
{
    int first = 1;   // golden number 1, line D
    for (int century = 1700; century <= y; century += 100) {
        if (century % 400 != 0)
            --first;
        const int sinceFirst = (century - 1800) % 2500;
        if (century >= 1800 && sinceFirst % 300 == 0 && sinceFirst / 300 <= 7)
            ++first;
    }
    return ((first + 11 * (golden - 1)) % 30 + 30) % 30;
}

// The letter of a day counted from A on 1 January, the letters running
// A to G as in a common year.
QChar letterOf(int dayOfCommonYear)
{
    return QChar(u'A' + (dayOfCommonYear - 1) % 7);
}

// The dominical letters by counting days: the first Sunday of January, and
// in a leap year the first Sunday of March, whose day numbers run as in a
// common year once the added day is passed.
QString countedLetters(int y)
{
    const year_month_day january{sys_days{year{y} / January / Sunday[1]}};
    QString letters = letterOf(int(unsigned(january.day())));
    if (year{y}.is_leap()) {
        const year_month_day march{sys_days{year{y} / March / Sunday[1]}};
        letters += letterOf(59 + int(unsigned(march.day())));
    }
    return letters;
}

} // namespace

class TestComputus : public QObject
{
    Q_OBJECT

private slots:
    void published_data();
    void published();
    void everyGregorianYear();
    void extendedTableOfEpacts_data();
    void extendedTableOfEpacts();
    void epactText_data();
    void epactText();
    void line_data();
    void line();
    void lineWithin80Columns();
    void outOfRange();
};

// 0, an epact of -1 or an empty text: the source does not give that number.
void TestComputus::published_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("golden");
    QTest::addColumn<int>("epact");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("solar");
    QTest::addColumn<int>("indiction");
    // Year 1 of the era: "10 for its number in the solar cycle, 2 in the
    // lunar cycle, and 4 in the cycle of indiction" (Britannica, ibid.).
    QTest::newRow("year 1, Britannica") << 1 << 2 << -1 << QString() << 10 << 4;
    // Packer, Our Calendar (1893): "D and E are the dominical letters for
    // 1620; E for January and February, and D for the rest of the year".
    QTest::newRow("1620, Packer") << 1620 << 0 << -1 << QStringLiteral("ED") << 0 << 0;
    // De Morgan, A Budget of Paradoxes (1872), the rule for Easter worked
    // for 1849: golden number 7, epact 6, dominical letter G; and his table
    // of epacts: 6 in 1868, 22 in 1913.
    QTest::newRow("1849, De Morgan") << 1849 << 7 << 6 << QStringLiteral("G") << 0 << 0;
    QTest::newRow("1868, De Morgan") << 1868 << 0 << 6 << QString() << 0 << 0;
    QTest::newRow("1913, De Morgan") << 1913 << 0 << 22 << QString() << 0 << 0;
    // Tøndering, Calendar FAQ: solar number (year + 8) mod 28 + 1,
    // indiction (year + 2) mod 15 + 1; the epacts from Britannica's Table III,
    // line B (1900 to 2199) under the golden numbers 6 and 13; 1 January 2000
    // a Saturday, 2024 a Monday, 2026 a Thursday.
    QTest::newRow("2000, epact 24") << 2000 << 6 << 24 << QStringLiteral("BA") << 21 << 8;
    QTest::newRow("2024") << 2024 << 11 << -1 << QStringLiteral("GF") << 17 << 2;
    QTest::newRow("2026") << 2026 << 13 << 11 << QStringLiteral("D") << 19 << 4;
}

void TestComputus::published()
{
    QFETCH(int, year);
    QFETCH(int, golden);
    QFETCH(int, epact);
    QFETCH(QString, letters);
    QFETCH(int, solar);
    QFETCH(int, indiction);
    const Computus computus = ComputusOf(year);
    if (golden)
        QCOMPARE(computus.goldenNumber, golden);
    if (epact >= 0)
        QCOMPARE(computus.epact, epact);
    if (!letters.isEmpty())
        QCOMPARE(computus.dominicalLetters, letters);
    if (solar)
        QCOMPARE(computus.solarCycle, solar);
    if (indiction)
        QCOMPARE(computus.indiction, indiction);
}

// Every year of the Gregorian calendar in force, against the cycles counted
// on from year 1 (golden number 2, solar cycle 10, indiction 4), the tables'
// epact and the letters found by counting days.
void TestComputus::everyGregorianYear()
{
    int golden = 2, solar = 10, indiction = 4;
    for (int y = 1; y <= 9999; ++y) {
        if (y >= 1583) {
            const Computus computus = ComputusOf(y);
            const auto where = [y] { return qPrintable(QString::number(y)); };
            QVERIFY2(computus.goldenNumber == golden, where());
            QVERIFY2(computus.solarCycle == solar, where());
            QVERIFY2(computus.indiction == indiction, where());
            QVERIFY2(computus.epact == tableEpact(y, golden), where());
            QVERIFY2(computus.dominicalLetters == countedLetters(y), where());
            QCOMPARE(EpactOf(y), computus.epact);
        }
        golden = golden % 19 + 1;
        solar = solar % 28 + 1;
        indiction = indiction % 15 + 1;
    }
}

// The rows of Britannica's Table III, by the centuries printed beside each
// line and the line's epact for the golden number 1 (the asterisk as 0):
// every year of those centuries.
void TestComputus::extendedTableOfEpacts_data()
{
    QTest::addColumn<QList<int>>("centuries");
    QTest::addColumn<int>("first");
    QTest::newRow("D") << QList<int>{1600} << 1;
    QTest::newRow("C") << QList<int>{1700, 1800, 8700} << 0;
    QTest::newRow("B") << QList<int>{1900, 2000, 2100} << 29;
    QTest::newRow("A") << QList<int>{2200, 2400} << 28;
    QTest::newRow("u") << QList<int>{2300, 2500} << 27;
    QTest::newRow("t") << QList<int>{2600, 2700, 2800} << 26;
    QTest::newRow("s") << QList<int>{2900, 3000} << 25;
    QTest::newRow("r") << QList<int>{3100, 3200, 3300} << 24;
    QTest::newRow("q") << QList<int>{3400, 3600} << 23;
    QTest::newRow("p") << QList<int>{3500, 3700} << 22;
    QTest::newRow("n") << QList<int>{3800, 3900, 4000} << 21;
    QTest::newRow("m") << QList<int>{4100} << 20;
    QTest::newRow("l") << QList<int>{4200, 4300, 4400} << 19;
    QTest::newRow("k") << QList<int>{4500, 4600} << 18;
    QTest::newRow("i") << QList<int>{4700, 4800, 4900} << 17;
    QTest::newRow("h") << QList<int>{5000, 5200} << 16;
    QTest::newRow("g") << QList<int>{5100, 5300} << 15;
    QTest::newRow("f") << QList<int>{5400, 5500, 5600} << 14;
}

void TestComputus::extendedTableOfEpacts()
{
    QFETCH(QList<int>, centuries);
    QFETCH(int, first);
    for (const int century : centuries) {
        for (int y = std::max(century, 1583); y < century + 100; ++y) {
            const int golden = y % 19 + 1;
            QVERIFY2(ComputusOf(y).epact == (first + 11 * (golden - 1)) % 30, qPrintable(QString::number(y)));
        }
    }
}

void TestComputus::epactText_data()
{
    QTest::addColumn<int>("epact");
    QTest::addColumn<QString>("text");
    QTest::newRow("asterisk") << 0 << QStringLiteral("*");
    QTest::newRow("1") << 1 << QStringLiteral("1");
    QTest::newRow("25") << 25 << QStringLiteral("25");
    QTest::newRow("29") << 29 << QStringLiteral("29");
}

void TestComputus::epactText()
{
    QFETCH(int, epact);
    QFETCH(QString, text);
    QCOMPARE(EpactText(epact), text);
}

void TestComputus::line_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("line");
    // The published numbers above, as the year's sheet closes with them.
    QTest::newRow("2026") << 2026 << QStringLiteral("Numero d'oro, epatta, lettera dom., ciclo solare, indizione: 13, 11, D, 19, 4");
    QTest::newRow("2000, leap") << 2000 << QStringLiteral("Numero d'oro, epatta, lettere dom., ciclo solare, indizione: 6, 24, BA, 21, 8");
    QTest::newRow("1949, epact 0") << 1949 << QStringLiteral("Numero d'oro, epatta, lettera dom., ciclo solare, indizione: 12, *, B, 26, 2");
}

void TestComputus::line()
{
    QFETCH(int, year);
    QFETCH(QString, line);
    QCOMPARE(ComputusLine(ComputusOf(year)), line);
}

// Every year's line fits a terminal of 80 columns (ASCII: one a character).
void TestComputus::lineWithin80Columns()
{
    qsizetype widest = 0;
    for (int year = 1; year <= 9999; ++year)
        widest = std::max(widest, ComputusLine(ComputusOf(year)).size());
    QCOMPARE(widest, 79);
}

void TestComputus::outOfRange()
{
    for (int y : {0, -1, 10000}) {
        try {
            ComputusOf(y);
            QFAIL("no error");
        } catch (const PlatformError &e) {
            QCOMPARE(QString::fromStdString(e.what()), QStringLiteral("Invalid argument to date encode"));
        }
    }
}

QTEST_GUILESS_MAIN(TestComputus)
#include "tst_computus.moc"
