// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/DateTimeParser.h"
#include "dates/DateValue.h"

#include <QtTest>

#include <optional>

namespace {

// Checks how text in a locale's date and time formats turns into a TDateValue and which formats
// qualify. Format rows go to the two static checks, isNumericDate and isClockTime. Reading rows
// build a parser from a locale and a format and compare parse() with a value put together by the
// encode functions; refusal rows expect an empty optional from the same call. What parse() takes
// is wider than the two checks: it reads HH mm, although a clock time needs seconds. The last test
// starts from a QTime instead and sends it through QLocale's text and back.
TDateValue at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return combineDateTime(encodeDate(y, mo, d), encodeTime(h, mi, s, 0));
}

// A time alone falls on 30 December 1899, day 0.
TDateValue clock(int h, int mi, int s)
{
    return encodeTime(h, mi, s, 0);
}

// Gives the rows AM and PM as markers, and 0 to 9 as the locale's own digits.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
// Chakma digits lie beyond U+FFFF, so a QString holds each one as a surrogate pair. A parser that
// took one QChar for one digit would split them.
const QLocale kChakma(QLocale::Chakma, QLocale::Bangladesh);

} // namespace

class TestDateTimeParser : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here. Before a test it calls the slot
    // of the same name ending in _data to fill the table, so the two names must change together.
    void formatChecks_data();
    void formatChecks();
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void everyClockTimeOfTheDay();
};

// Which formats write a moment that reads back: a numeric date or a clock time
// to the second, and never both.
void TestDateTimeParser::formatChecks_data()
{
    // QFETCH asks for a column by its name and type, and a row's values must follow the order of
    // these calls.
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("numericDate");
    QTest::addColumn<bool>("clockTime");
    QTest::newRow("day first") << QStringLiteral("dd/MM/yyyy") << true << false;
    QTest::newRow("year first, blanks, trailing dot") << QStringLiteral("yyyy. M. d.") << true << false;
    // The marks U+200F stand between the fields as literal text and must not spoil the check.
    QTest::newRow("right-to-left marks") << QStringLiteral("d\u200f/M\u200f/yyyy") << true << false;
    QTest::newRow("quoted letters") << QStringLiteral("d.MM.yyyy 'г'.") << true << false;
    // MMM writes a name instead of a number, so the format is no numeric date although day, month
    // and year are present.
    QTest::newRow("month name") << QStringLiteral("d MMM yyyy") << false << false;
    // Two digits drop the century: 05 could be 1905 or 2005, so the moment would not read back.
    QTest::newRow("two-digit year") << QStringLiteral("dd/MM/yy") << false << false;
    QTest::newRow("no year") << QStringLiteral("dd/MM") << false << false;
    QTest::newRow("day name too") << QStringLiteral("dddd dd/MM/yyyy") << false << false;
    QTest::newRow("day twice") << QStringLiteral("d dd/MM/yyyy") << false << false;
    QTest::newRow("date and time") << QStringLiteral("dd/MM/yyyy HH:mm:ss") << false << false;
    // The part before the quote would pass by itself; the open quote alone makes the format fail.
    QTest::newRow("unclosed quote in a date") << QStringLiteral("dd/MM/yyyy 'r") << false << false;
    QTest::newRow("24 hours") << QStringLiteral("HH:mm:ss") << false << true;
    QTest::newRow("12 hours") << QStringLiteral("h:mm:ss AP") << false << true;
    // The marker runs straight into the hour field, so the format has to be split between P and h
    // without a separator.
    QTest::newRow("marker first, no blank") << QStringLiteral("APh:mm:ss") << false << true;
    // Letters within quotes are plain text. If the h of 'horo' counted as a field, the format
    // would have two hours and fail.
    QTest::newRow("quoted words") << QStringLiteral("H-'a' 'horo' 'kaj' m:ss") << false << true;
    QTest::newRow("no seconds") << QStringLiteral("HH:mm") << false << false;
    QTest::newRow("milliseconds") << QStringLiteral("HH:mm:ss.zzz") << false << false;
    QTest::newRow("time zone") << QStringLiteral("HH:mm:ss t") << false << false;
    QTest::newRow("two markers") << QStringLiteral("h:mm:ss AP ap") << false << false;
    QTest::newRow("unclosed quote in a time") << QStringLiteral("HH:mm:ss 'h") << false << false;
}

void TestDateTimeParser::formatChecks()
{
    QFETCH(QString, format);
    QFETCH(bool, numericDate);
    QFETCH(bool, clockTime);
    QCOMPARE(DateTimeParser::isNumericDate(format), numericDate);
    QCOMPARE(DateTimeParser::isClockTime(format), clockTime);
}

void TestDateTimeParser::reads_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TDateValue>("value");
    const QLocale c = QLocale::c();
    QTest::newRow("ISO date") << c << QStringLiteral("yyyy-MM-dd") << QStringLiteral("2005-04-02") << at(2005, 4, 2);
    QTest::newRow("one digit where two are written") << c << QStringLiteral("dd/MM/yyyy") << QStringLiteral("2/4/2005") << at(2005, 4, 2);
    // This row and the next are the two ends of the years that encodeDate accepts, 1 to 9999.
    QTest::newRow("first day") << c << QStringLiteral("dd/MM/yyyy") << QStringLiteral("01/01/0001") << at(1, 1, 1);
    QTest::newRow("last day") << c << QStringLiteral("dd/MM/yyyy") << QStringLiteral("31/12/9999") << at(9999, 12, 31);
    QTest::newRow("leap day") << c << QStringLiteral("dd/MM/yyyy") << QStringLiteral("29/02/2000") << at(2000, 2, 29);
    QTest::newRow("literal in another case") << c << QStringLiteral("d 'de' M 'de' yyyy") << QStringLiteral("2 DE 4 De 2005") << at(2005, 4, 2);
    // Two quotes within a quoted stretch stand for one quote in the text. The format has no
    // seconds, so they count as 0 and the value is 15:20:00.
    QTest::newRow("doubled quote") << c << QStringLiteral("HH 'o''clock' mm") << QStringLiteral("15 o'clock 20") << clock(15, 20, 0);
    // One blank in the format meets three in the text: a space, a no-break space and a narrow
    // no-break space. At least one is needed, as the row "blank missing" among the refusals shows.
    QTest::newRow("blank run takes any blanks") << c << QStringLiteral("HH mm") << QStringLiteral("15 \u00a0\u202f20") << clock(15, 20, 0);
    QTest::newRow("h without marker counts 24") << kEnglish << QStringLiteral("h:mm:ss") << QStringLiteral("15:20:49") << clock(15, 20, 49);
    // On a 12-hour clock 12 counts as 0, and PM then adds 12: 12 AM gives 0, 12 PM gives 12 and 11
    // PM gives 23.
    QTest::newRow("12 AM is midnight") << kEnglish << QStringLiteral("h:mm:ss AP") << QStringLiteral("12:00:00 AM") << clock(0, 0, 0);
    QTest::newRow("12 PM is noon") << kEnglish << QStringLiteral("h:mm:ss AP") << QStringLiteral("12:00:00 PM") << clock(12, 0, 0);
    QTest::newRow("11 PM") << kEnglish << QStringLiteral("h:mm:ss AP") << QStringLiteral("11:59:59 PM") << clock(23, 59, 59);
    QTest::newRow("marker in lower case") << kEnglish << QStringLiteral("h:mm:ss AP") << QStringLiteral("3:20:49 pm") << clock(15, 20, 49);
    QTest::newRow("Albanian marker, upper-cased")
        << QLocale(QLocale::Albanian, QLocale::Albania) << QStringLiteral("h:mm:ss AP") << QStringLiteral("3:20:49 E PASDITES")
        << clock(15, 20, 49);
    // The marker itself holds a blank, so it cannot be cut off at the first blank after the
    // seconds.
    QTest::newRow("marker with blanks") << QLocale(QLocale::Spanish, QLocale::Colombia) << QStringLiteral("h:mm:ss AP")
                                        << QStringLiteral("3:20:49 p. m.") << clock(15, 20, 49);
    // The text is 2/4/2005 3:20:49 PM in Chakma digits. Date and time in one format are combined
    // into a single value, here with hour 3 + 12 = 15.
    QTest::newRow("digits beyond 16 bits") << kChakma << QStringLiteral("d/M/yyyy h:mm:ss AP")
                                           << QStringLiteral("𑄸/𑄺/𑄸𑄶𑄶𑄻 𑄹:𑄸𑄶:𑄺𑄿 PM") << at(2005, 4, 2, 15, 20, 49);
    QTest::newRow("ASCII digits in any locale") << kChakma << QStringLiteral("d/M/yyyy") << QStringLiteral("2/4/2005") << at(2005, 4, 2);
    QTest::newRow("Arabic-Indic digits") << QLocale(QLocale::Arabic, QLocale::Egypt) << QStringLiteral("d/M/yyyy")
                                         << QStringLiteral("٢/٤/٢٠٠٥") << at(2005, 4, 2);
}

void TestDateTimeParser::reads()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(TDateValue, value);
    // Two optionals compare their values with ==, without a tolerance, so the parser has to arrive
    // at exactly the value the encode functions give.
    QCOMPARE(DateTimeParser(locale, format).parse(text), std::optional(value));
}

void TestDateTimeParser::refuses_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    const QLocale c = QLocale::c();
    const QString date = QStringLiteral("dd/MM/yyyy");
    const QString time = QStringLiteral("HH:mm:ss");
    const QString twelve = QStringLiteral("h:mm:ss AP");
    QTest::newRow("empty") << c << date << QString();
    // The digits fit the format here, but the calendar has no such day. encodeDate throws for such
    // a date, while parse() has to answer with an empty optional.
    QTest::newRow("31 April") << c << date << QStringLiteral("31/04/2005");
    QTest::newRow("29 February of a common year") << c << date << QStringLiteral("29/02/1900");
    QTest::newRow("day 0") << c << date << QStringLiteral("00/04/2005");
    QTest::newRow("month 0") << c << date << QStringLiteral("02/00/2005");
    QTest::newRow("year 0") << c << date << QStringLiteral("01/01/0000");
    // A field of four y takes exactly four digits: the fifth digit here is refused, and so are the
    // three of 205 below.
    QTest::newRow("year 10000") << c << date << QStringLiteral("01/01/10000");
    QTest::newRow("three-digit day") << c << date << QStringLiteral("002/04/2005");
    QTest::newRow("three-digit year") << c << date << QStringLiteral("02/04/205");
    QTest::newRow("text left over") << c << date << QStringLiteral("02/04/2005x");
    QTest::newRow("text cut short") << c << date << QStringLiteral("02/04/");
    QTest::newRow("blank missing") << c << QStringLiteral("HH mm") << QStringLiteral("1520");
    QTest::newRow("hour 24") << c << time << QStringLiteral("24:00:00");
    QTest::newRow("minute 60") << c << time << QStringLiteral("10:60:00");
    QTest::newRow("second 60") << c << time << QStringLiteral("10:00:60");
    QTest::newRow("hour 0 on a 12-hour clock") << kEnglish << twelve << QStringLiteral("0:20:49 AM");
    QTest::newRow("hour 13 on a 12-hour clock") << kEnglish << twelve << QStringLiteral("13:20:49 PM");
    QTest::newRow("no marker") << kEnglish << twelve << QStringLiteral("3:20:49");
    QTest::newRow("unknown marker") << kEnglish << twelve << QStringLiteral("3:20:49 XM");
    // These are the digits of 02/04/2005 in Arabic-Indic script. The Egyptian locale reads that
    // script; English must not.
    QTest::newRow("another script's digits") << kEnglish << date << QStringLiteral("٠٢/٠٤/٢٠٠٥");
    // The text ends on the first half of a surrogate pair, the half that Chakma digits begin with.
    // The parser must not look for the second half past the end.
    QTest::newRow("lone surrogate") << kChakma << date << QStringLiteral("02/04/200") + QChar(0xD804);
    QTest::newRow("month name format") << c << QStringLiteral("d MMM yyyy") << QStringLiteral("2 Apr 2005");
    // The text would fit if the quote were taken to run to the end of the format, but an unclosed
    // quote makes the format unreadable.
    QTest::newRow("unclosed quote") << c << QStringLiteral("HH 'h") << QStringLiteral("15 h");
}

void TestDateTimeParser::refuses()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QCOMPARE(DateTimeParser(locale, format).parse(text), std::nullopt);
}

// Every second of the day on a 12-hour and on a 24-hour clock, written by
// QLocale, reads back to itself.
void TestDateTimeParser::everyClockTimeOfTheDay()
{
    const QString twelve = QStringLiteral("h:mm:ss AP");
    const QString full = QStringLiteral("HH:mm:ss");
    // Both readers are built once and used for the whole day, so parse() must carry nothing over
    // from one text to the next.
    const DateTimeParser twelveReader(kEnglish, twelve);
    const DateTimeParser fullReader(kChakma, full);
    // 24 x 60 x 60 = 86,400 seconds, from 00:00:00 to 23:59:59.
    for (int second = 0; second < 86'400; ++second) {
        const QTime t = QTime(0, 0).addSecs(second);
        const auto expected = std::optional(clock(t.hour(), t.minute(), t.second()));
        // Text and reader share locale and format; with another pair the comparison would mean
        // nothing.
        const QString a = kEnglish.toString(t, twelve);
        const QString b = kChakma.toString(t, full);
        if (twelveReader.parse(a) != expected || fullReader.parse(b) != expected)
            QFAIL(qPrintable(a + QStringLiteral(" / ") + b));
    }
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class stands in a .cpp file.
QTEST_GUILESS_MAIN(TestDateTimeParser)
#include "tst_datetimeparser.moc"
