// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/DateForms.h"
#include "dates/DateValue.h"
#include "info/DisplayWidth.h"
#include "info/MonthSheet.h"
#include "shared/TerminalColumns.h"

#include <QDate>
#include <QTimeZone>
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

const QTimeZone kRome("Europe/Rome");
const QStringList kQuarterNames{u"Luna nuova"_s, u"Primo quarto"_s, u"Luna piena"_s, u"Ultimo quarto"_s};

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
    void holidays_data();
    void holidays();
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
// each day: its weekday column, the caption's week and Easter. The quarters
// of the moon, in Rome: each at a whole minute within the month's local
// days, and from month to month none lost or doubled at a month's turn (the
// four in turn, each 5 to 9 days after the one before).
void TestMonthSheet::everyMonth()
{
    QDateTime previousAt;
    qsizetype previousKind = -1;
    for (int year = 1; year <= 9999; ++year) {
        const QDate easter = easterSunday(year);
        for (int month = 1; month <= 12; ++month) {
            const MonthSheet sheet(year, month, kRome);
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

            QVERIFY2(sheet.quarters().size() >= 3 && sheet.quarters().size() <= 5, where());
            for (const MonthSheet::QuarterNote &quarter : sheet.quarters()) {
                const qsizetype kind = kQuarterNames.indexOf(quarter.name);
                QVERIFY2(kind >= 0, where());
                QVERIFY2(quarter.at.date().year() == year && quarter.at.date().month() == month, where());
                QVERIFY2(quarter.at.toUTC().time().second() == 0 && quarter.at.time().msec() == 0, where());
                if (previousKind >= 0) {
                    QVERIFY2(kind == (previousKind + 1) % 4, where());
                    const qint64 hours = previousAt.secsTo(quarter.at) / 3600;
                    QVERIFY2(hours >= 120 && hours <= 216, where());
                }
                previousKind = kind;
                previousAt = quarter.at;
            }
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

// The first month of the calendar: a Monday first, and its quarters in the
// sky of the year 1 (Delta T there is near three hours), the first after
// its first local midnight.
void TestMonthSheet::firstMonthOfTheYear1()
{
    const MonthSheet sheet(1, 1, kRome);
    QCOMPARE(sheet.weeks().front().number, 1);
    QCOMPARE(sheet.weeks().front().days[0], 1);   // 1 January 0001 was a Monday
    QCOMPARE(int(sheet.quarters().size()), 4);
    QVERIFY(sheet.quarters().front().at >= QDate(1, 1, 1).startOfDay(kRome));
    QCOMPARE(sheet.quarters().back().at.date().month(), 1);
}

// May 2026 has two full moons in Rome (1 May 17:23 and 31 May 08:45 UTC).
void TestMonthSheet::twoFullMoons()
{
    const MonthSheet sheet(2026, 5, kRome);
    int full = 0;
    for (const MonthSheet::QuarterNote &quarter : sheet.quarters())
        full += quarter.name == u"Luna piena"_s;
    QCOMPARE(full, 2);
    const QStringList lines = sheet.lines(DateForms(QLocale(QLocale::Italian, QLocale::Italy)), 0,
                                          MonthSheet::TodayMark::Brackets);
    QCOMPARE(lines.filter(QRegularExpression(u"^Luna piena: 1 maggio, ore 19:2[2-4]$"_s)).size(), 1);
    QCOMPARE(lines.filter(QRegularExpression(u"^Luna piena: 31 maggio, ore 10:4[4-6]$"_s)).size(), 1);
}

void TestMonthSheet::holidays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("marked");   // the cells with a "+", as the grid shows them
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("December 2026") << 2026 << 12 << QStringList{u"  8+"_s, u" 25+"_s, u" 26+"_s}
                                   << QStringList{u"8 dicembre: Immacolata Concezione"_s, u"25 dicembre: Natale"_s,
                                                  u"26 dicembre: Santo Stefano"_s};
    QTest::newRow("May 1949, before the law") << 1949 << 5 << QStringList{} << QStringList{};
    QTest::newRow("April 2011: two feasts on the 25th")
        << 2011 << 4 << QStringList{u" 25+"_s}
        << QStringList{u"25 aprile: Anniversario della Liberazione"_s, u"25 aprile: Lunedì dell'Angelo"_s};
    QTest::newRow("March 2011") << 2011 << 3 << QStringList{u" 17+"_s}
                                << QStringList{u"17 marzo: 150° anniversario dell'Unità d'Italia"_s};
}

void TestMonthSheet::holidays()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QStringList, marked);
    QFETCH(QStringList, notes);

    const QStringList lines = MonthSheet(year, month, kRome).lines(DateForms(QLocale(QLocale::Italian, QLocale::Italy)), 0,
                                                                   MonthSheet::TodayMark::ReverseVideo);
    const qsizetype blank = lines.indexOf(QString());
    const QString grid = lines.mid(2, blank - 2).join(u'\n');
    QCOMPARE(grid.count(u'+'), marked.size());
    for (const QString &cell : marked)
        QVERIFY2(grid.contains(cell), qPrintable(cell));
    QStringList listed;
    for (const QString &line : lines.mid(blank + 1)) {
        if (!line.startsWith(u'*') && !kQuarterNames.contains(line.section(u':', 0, 0)))
            listed << line;
    }
    QCOMPARE(listed, notes);
    QVERIFY(!lines.join(QString()).contains(u'\x1b'));   // no today: nothing to set apart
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
    const QStringList lines = MonthSheet(2026, 4, kRome).lines(forms, today, mark);
    QCOMPARE(lines[4], row);
    QCOMPARE(lines[2], u"14              1    2    3    4    5*"_s);
    // The quarters' local days in Rome, each with its minute.
    QCOMPARE(lines.mid(8, 3), (QStringList{u"* S.Pasqua: 5 aprile"_s, u"6 aprile: Lunedì dell'Angelo"_s,
                                           u"25 aprile: Anniversario della Liberazione"_s}));
    const QStringList quarters = lines.mid(11);
    const QStringList days{u"Luna piena: 2 aprile"_s, u"Ultimo quarto: 10 aprile"_s, u"Luna nuova: 17 aprile"_s,
                           u"Primo quarto: 24 aprile"_s};
    QCOMPARE(quarters.size(), days.size());
    for (qsizetype i = 0; i < days.size(); ++i)
        QVERIFY2(QRegularExpression(u"^"_s + days[i] + u", ore ([01][0-9]|2[0-3]):[0-5][0-9]$"_s).match(quarters[i]).hasMatch(),
                 qPrintable(quarters[i]));
}

QTEST_GUILESS_MAIN(TestMonthSheet)
#include "tst_monthsheet.moc"
