// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/DateForms.h"
#include "dates/DateValue.h"
#include "info/DisplayWidth.h"
#include "info/MonthSheet.h"
#include "moon/MoonPhase.h"
#include "shared/TerminalColumns.h"

#include <QDate>
#include <QtTest>

#include <clocale>

using namespace Qt::Literals::StringLiterals;

namespace {

// The week number as the window's caption gives it, from Qt's ISO week: a
// day of ISO week 53, or of a week that ISO counts in another year, reads 1.
int captionWeek(QDate date)
{
    int isoYear = 0;
    const int week = date.weekNumber(&isoYear);
    return isoYear != date.year() || week == 53 ? 1 : week;
}

// Easter Sunday by the anonymous Gregorian algorithm (Meeus, Astronomical
// Algorithms, ch. 8), apart from the rules' own.
QDate easterSunday(int year)
{
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    return QDate(year, month, (h + l - 7 * m + 114) % 31 + 1);
}

// The eighth of a phase counted plainly: the span of width pi / 4 around
// each multiple of pi / 4, lower edge in.
int eighthOf(long double phase)
{
    return int(std::floor(std::fmod(phase + MoonPhase::Pi / 8, MoonPhase::TwoPi) / (MoonPhase::Pi / 4))) % 8;
}

} // namespace

// The month as a terminal sheet: its weeks, Easter, the moon's principal
// phases and the text's columns.
class TestMonthSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyMonth();
    void rowCounts_data();
    void rowCounts();
    void firstMonthOfTheYear1();
    void twoFullMoons();
    void displayWidth_data();
    void displayWidth();
    void columnsAlign_data();
    void columnsAlign();
    void marks_data();
    void marks();
};

void TestMonthSheet::initTestCase()
{
    QVERIFY2(std::setlocale(LC_CTYPE, "C.UTF-8"), "the C.UTF-8 locale measures the columns");
}

// Every month of the years 1 to 9999 against an independent reckoning of
// each day: its weekday column, the caption's week, Easter, and the moon's
// eighth on the day and the day before.
void TestMonthSheet::everyMonth()
{
    for (int year = 1; year <= 9999; ++year) {
        const QDate easter = easterSunday(year);
        for (int month = 1; month <= 12; ++month) {
            const MonthSheet sheet(year, month);
            const QDate first(year, month, 1);
            const QByteArray month8601 = first.toString(u"yyyy-MM"_s).toLatin1();
            const auto where = [&] { return month8601.constData(); };
            QVERIFY2(sheet.weeks().size() >= 4 && sheet.weeks().size() <= 6, where());

            int next = 1;
            for (const MonthSheet::Week &week : sheet.weeks()) {
                for (int column = 0; column < 7; ++column) {
                    const int day = week.days[std::size_t(column)];
                    if (day == 0) {
                        QVERIFY2(next == 1 || next > first.daysInMonth(), where());
                        continue;
                    }
                    QVERIFY2(day == next, where());
                    const QDate date(year, month, day);
                    QVERIFY2(date.dayOfWeek() == column + 1, where());
                    QVERIFY2(week.number == captionWeek(date), where());
                    ++next;
                }
            }
            QVERIFY2(next == first.daysInMonth() + 1, where());
            QVERIFY2(sheet.easterDay() == (easter.month() == month ? easter.day() : 0), where());

            // The first of January of the year 1 is the one day whose day
            // before is not in the calendar; it has its own test.
            if (year == 1 && month == 1)
                continue;
            std::vector<std::pair<int, int>> expected;
            int before = eighthOf(MoonPhase::phaseAt(encodeDate(year, month, 1) - 1));
            for (int day = 1; day <= first.daysInMonth(); ++day) {
                const int eighth = eighthOf(MoonPhase::phaseAt(encodeDate(year, month, day)));
                if (eighth % 2 == 0 && eighth != before)
                    expected.emplace_back(day, eighth);
                before = eighth;
            }
            std::vector<std::pair<int, int>> listed;
            for (const MonthSheet::MoonChange &change : sheet.moonChanges())
                listed.emplace_back(change.day, change.eighth);
            QVERIFY2(listed == expected, where());
        }
    }
}

void TestMonthSheet::rowCounts_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("lastWeek");

    QTest::newRow("four: February 2027 from a Monday") << 2027 << 2 << 4 << 8;
    QTest::newRow("five: April 2026") << 2026 << 4 << 5 << 18;
    QTest::newRow("six: August 2026 from a Saturday") << 2026 << 8 << 6 << 36;
    QTest::newRow("December 2026 ends in ISO week 53") << 2026 << 12 << 5 << 1;
    QTest::newRow("January 2027 begins in ISO week 53 of 2026") << 2027 << 1 << 5 << 4;
    QTest::newRow("December 9999") << 9999 << 12 << 5 << 52;
}

void TestMonthSheet::rowCounts()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, rows);
    QFETCH(int, lastWeek);

    const MonthSheet sheet(year, month);
    QCOMPARE(int(sheet.weeks().size()), rows);
    QCOMPARE(sheet.weeks().back().number, lastWeek);
}

// 1 January of the year 1 has phase 6.233 at midnight, already in the new
// moon's eighth (from 15 pi / 8 = 5.890); the moon's count one day earlier,
// into the year 0, gives 5.969, in the same eighth: no change on day 1.
void TestMonthSheet::firstMonthOfTheYear1()
{
    // Between two days of the calendar, 31 December 1999 and 1 January 2000,
    // the moon moves on by about 1.2422 days' worth, (365.2422 - 364) days.
    const long double step = std::fmod(MoonPhase::phaseAt(encodeDate(2000, 1, 1)) - MoonPhase::phaseAt(encodeDate(1999, 12, 31))
                                           + MoonPhase::TwoPi,
                                       MoonPhase::TwoPi);
    QVERIFY(std::abs(step - 1.2422L * 86400 * MoonPhase::TwoPi / MoonPhase::LunationSeconds) < 1e-6L);

    const MonthSheet sheet(1, 1);
    const long double phase = MoonPhase::phaseAt(encodeDate(1, 1, 1));
    QVERIFY(phase - step > 15 * MoonPhase::Pi / 8);
    QCOMPARE(sheet.weeks().front().number, 1);
    QCOMPARE(sheet.weeks().front().days[0], 1);   // 1 January 0001 was a Monday
    QVERIFY(!sheet.moonChanges().empty());
    QVERIFY(sheet.moonChanges().front().day != 1);
    QCOMPARE(sheet.moonChanges().back().day, 29);
    QCOMPARE(sheet.moonChanges().back().eighth, 0);
}

void TestMonthSheet::twoFullMoons()
{
    const MonthSheet sheet(2026, 5);
    int full = 0;
    for (const MonthSheet::MoonChange &change : sheet.moonChanges())
        full += change.eighth == 4;
    QCOMPARE(full, 2);
    const QStringList lines = sheet.lines(DateForms(QLocale(QLocale::Italian, QLocale::Italy)), 0,
                                          MonthSheet::TodayMark::Brackets);
    QVERIFY(lines.contains(u"Luna piena: 1 maggio"_s));
    QVERIFY(lines.contains(u"Luna piena: 31 maggio"_s));
}

void TestMonthSheet::displayWidth_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII") << u"lun Mo. 31"_s;
    QTest::newRow("accented, precomposed") << u"è à ù"_s;
    QTest::newRow("accent as a combining mark") << u"e\u0300"_s;
    QTest::newRow("Arabic names") << u"الاثنين الثلاثاء"_s;
    QTest::newRow("Arabic with a vowel mark") << u"\u0628\u064E"_s;
    QTest::newRow("Arabic-Indic digits") << u"١٤"_s;
    QTest::newRow("right-to-left mark") << u"\u200F12"_s;
    QTest::newRow("zero-width non-joiner") << u"سه\u200Cشنبه"_s;
    QTest::newRow("CJK") << u"月火水"_s;
    QTest::newRow("Hangul syllables") << u"월요일"_s;
    QTest::newRow("fullwidth digits") << u"１２"_s;
    QTest::newRow("Devanagari with a virama") << u"शुक्र"_s;
    QTest::newRow("beyond the first plane") << u"\U00020000x"_s;
}

// The same columns as the C library counts.
void TestMonthSheet::displayWidth()
{
    QFETCH(QString, text);
    QCOMPARE(DisplayWidth::of(text), TerminalColumns::of(text));
}

void TestMonthSheet::columnsAlign_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");

    const QList<std::pair<const char *, QLocale>> locales{
        {"it_IT", QLocale(QLocale::Italian, QLocale::Italy)},
        {"de_DE", QLocale(QLocale::German, QLocale::Germany)},
        {"ar_EG", QLocale(QLocale::Arabic, QLocale::Egypt)},
        {"ja_JP", QLocale(QLocale::Japanese, QLocale::Japan)},
    };
    for (const auto &[name, locale] : locales) {
        QTest::addRow("%s, four rows", name) << locale << 2027 << 2;
        QTest::addRow("%s, Easter", name) << locale << 2026 << 4;
        QTest::addRow("%s, six rows", name) << locale << 2026 << 8;
        QTest::addRow("%s, January 1", name) << locale << 1 << 1;
        QTest::addRow("%s, December 9999", name) << locale << 9999 << 12;
    }
}

// Each day's number ends on the terminal column where its weekday's name
// ends in the heading, today's and Easter's marks included; the week number
// ends where it ends on every other line.
void TestMonthSheet::columnsAlign()
{
    QFETCH(QLocale, locale);
    QFETCH(int, year);
    QFETCH(int, month);

    const DateForms forms(locale);
    const MonthSheet sheet(year, month);
    const int today = 15;
    const QStringList lines = sheet.lines(forms, today, MonthSheet::TodayMark::Brackets);
    QCOMPARE(lines[0].trimmed(), locale.standaloneMonthName(month) + u' ' + QString::number(year));

    std::array<int, 7> ends{};
    qsizetype from = 0;
    for (int column = 0; column < 7; ++column) {
        ends[std::size_t(column)] = TerminalColumns::endOf(lines[1], forms.shortDayName((column + 1) % 7), from);
        QVERIFY(ends[std::size_t(column)] > (column == 0 ? 2 : ends[std::size_t(column) - 1]));
    }

    for (std::size_t row = 0; row < sheet.weeks().size(); ++row) {
        const QString &line = lines[qsizetype(row) + 2];
        const MonthSheet::Week &week = sheet.weeks()[row];
        qsizetype at = 0;
        QCOMPARE(TerminalColumns::endOf(line, QString::number(week.number), at), 2);
        for (int column = 0; column < 7; ++column) {
            const int day = week.days[std::size_t(column)];
            if (day == 0)
                continue;
            QCOMPARE(TerminalColumns::endOf(line, QString::number(day), at), ends[std::size_t(column)]);
        }
    }
    QCOMPARE(lines[qsizetype(sheet.weeks().size()) + 2], QString());
}

void TestMonthSheet::marks_data()
{
    QTest::addColumn<int>("today");
    QTest::addColumn<MonthSheet::TodayMark>("mark");
    QTest::addColumn<QString>("row");

    // April 2026: Easter on Sunday the 5th; the third row is 13 to 19.
    using enum MonthSheet::TodayMark;
    QTest::newRow("no today") << 0 << Brackets << u"16   13   14   15   16   17   18   19"_s;
    QTest::newRow("brackets") << 15 << Brackets << u"16   13   14  [15]  16   17   18   19"_s;
    QTest::newRow("reverse video") << 15 << ReverseVideo << u"16   13   14   \x1b[7m15\x1b[27m   16   17   18   19"_s;
    QTest::newRow("brackets on Sunday") << 19 << Brackets << u"16   13   14   15   16   17   18  [19]"_s;
}

void TestMonthSheet::marks()
{
    QFETCH(int, today);
    QFETCH(MonthSheet::TodayMark, mark);
    QFETCH(QString, row);

    const DateForms forms(QLocale(QLocale::Italian, QLocale::Italy));
    const QStringList lines = MonthSheet(2026, 4).lines(forms, today, mark);
    QCOMPARE(lines[4], row);
    QCOMPARE(lines[2], u"14              1    2    3    4    5*"_s);
    QCOMPARE(lines.mid(8), (QStringList{u"* S.Pasqua: 5 aprile"_s, u"Luna piena: 2 aprile"_s,
                                        u"Ultimo quarto: 9 aprile"_s, u"Luna nuova: 17 aprile"_s,
                                        u"Primo quarto: 24 aprile"_s}));
}

QTEST_GUILESS_MAIN(TestMonthSheet)
#include "tst_monthsheet.moc"
