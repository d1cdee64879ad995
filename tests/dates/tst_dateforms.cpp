// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/PlatformError.h"
#include "dates/DateForms.h"
#include "dates/DateValue.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QtTest>

#include <random>

namespace {

// Checks that dates and times written by DateForms in a locale's own form read back to the same
// value, and that unreadable texts fail with a message quoting them. Values built with at(), at
// midnight unless a time is given, go through dateTime() and back through parseDateTime(). The
// wide round-trip tests gather mismatches from readBack() in a list and report them together
// through summary(), so one bad locale does not hide the next. Tables of single texts cover the
// special cases, and the last test feeds the parser texts damaged at random from a fixed seed.
TDateValue at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return combineDateTime(encodeDate(y, mo, d), encodeTime(h, mi, s, 0));
}

// Gives the error message, or "parsed" when the text was accepted, so a text that wrongly reads as
// a date shows up as a plain mismatch in rejects(). Exceptions of other types pass through and
// fail the test.
QString parseFailure(const DateForms &forms, const QString &text)
{
    try {
        forms.parseDateTime(text);
    } catch (const PlatformError &e) {
        return QString::fromStdString(e.what());
    }
    return QStringLiteral("parsed");
}

// Locales are named outright, so the expected texts do not depend on the language settings of the
// machine running the tests.
const QLocale kItalian(QLocale::Italian, QLocale::Italy);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kAlbanian(QLocale::Albanian, QLocale::Albania);
const QLocale kChakma(QLocale::Chakma, QLocale::Bangladesh);

QList<QLocale> everyLocale()
{
    return QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
}

// Whether the text reads back to the value, for a failure report.
QString readBack(const DateForms &forms, const QString &text, TDateValue value)
{
    try {
        // The comparison has no tolerance: the parser must arrive at exactly the value that was
        // written. An empty result means success, which is what the callers test for.
        if (forms.parseDateTime(text) == value)
            return {};
        return forms.locale().name() + QStringLiteral(": ") + text + QStringLiteral(" reads back otherwise");
    } catch (const PlatformError &) {
        return forms.locale().name() + QStringLiteral(": ") + text + QStringLiteral(" does not read back");
    }
}

QString summary(const QStringList &failures)
{
    // The count covers the whole list, but at most 20 failures are spelled out, as a fault common
    // to many locales could produce thousands.
    return QString::number(failures.size()) + QStringLiteral(" failures, first: ") + failures.mid(0, 20).join(QStringLiteral("; "));
}

} // namespace

// Qt Test runs the private slots as tests. A slot named like another with _data added fills that
// test's table first, and the test then runs once per row, picking up the columns by name with
// QFETCH; the names and types there must match those given to addColumn.
class TestDateForms : public QObject
{
    Q_OBJECT

private slots:
    void italian();
    void dateTimeText_data();
    void dateTimeText();
    void roundTripEveryLocale();
    void roundTripEveryDayOfTheCycle_data();
    void roundTripEveryDayOfTheCycle();
    void timeWithoutZoneEveryLocale();
    void accepts_data();
    void accepts();
    void rejects_data();
    void rejects();
    void garbledTextsFailCleanly();
};

void TestDateForms::italian()
{
    const DateForms it(kItalian);
    QCOMPARE(it.shortDate(at(2005, 4, 2, 15, 20, 49)), QStringLiteral("02/04/2005"));
    QCOMPARE(it.longDate(at(2005, 4, 2)), QStringLiteral("sabato 2 aprile 2005"));
    QCOMPARE(it.dateTime(at(2005, 4, 2, 15, 20, 49)), QStringLiteral("02/04/2005 15:20:49"));
    // At midnight the time is left out altogether, so the text is the same as the short date.
    QCOMPARE(it.dateTime(at(2005, 4, 2)), QStringLiteral("02/04/2005"));
    QCOMPARE(it.shortDate(at(1, 1, 1)), QStringLiteral("01/01/0001"));
    QCOMPARE(it.parseDateTime(QStringLiteral("02/04/2005")), at(2005, 4, 2));
    QCOMPARE(it.parseDateTime(QStringLiteral("02/04/2005 15:20:49")), at(2005, 4, 2, 15, 20, 49));
    // A time without a date falls on 30 December 1899.
    QCOMPARE(it.parseDateTime(QStringLiteral("15:20:49")), at(1899, 12, 30, 15, 20, 49));
    QCOMPARE(it.shortDayName(1), QStringLiteral("lun"));
    // Days count from Sunday as 0, so Monday is 1.
    QCOMPARE(it.shortDayName(0), QStringLiteral("dom"));
}

// The forms as written, where a locale's own form needed mending: a time-zone
// name with its framing brackets or comma, the day period 'B' that QLocale
// would print as a letter, a short date with the month's name.
void TestDateForms::dateTimeText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("it_IT") << kItalian << QStringLiteral("02/04/2005 15:20:49");
    QTest::newRow("en_US") << kEnglish << QStringLiteral("4/2/2005 3:20:49 PM");
    QTest::newRow("sq_AL, comma before the zone") << kAlbanian << QStringLiteral("2.4.2005 3:20:49 E PASDITES");
    QTest::newRow("be_BY, comma before the zone") << QLocale(QLocale::Belarusian, QLocale::Belarus)
                                                  << QStringLiteral("2.04.2005 15:20:49");
    QTest::newRow("es_IC, zone in brackets") << QLocale(QLocale::Spanish, QLocale::CanaryIslands)
                                             << QStringLiteral("2/4/2005 15:20:49");
    QTest::newRow("zh_TW, day period") << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)
                                       << QStringLiteral("2005/4/2 下午3:20:49");
    // Each Chakma digit takes two UTF-16 units, so code that steps through the text one QChar at a
    // time would cut digits in half.
    QTest::newRow("ccp_BD, digits beyond 16 bits") << kChakma << QStringLiteral("𑄸/𑄺/𑄸𑄶𑄶𑄻 𑄹:𑄸𑄶:𑄺𑄿 PM");
    QTest::newRow("C, month name") << QLocale::c() << QStringLiteral("2005-04-02 15:20:49");
}

void TestDateForms::dateTimeText()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    const DateForms forms(locale);
    QCOMPARE(forms.dateTime(at(2005, 4, 2, 15, 20, 49)), text);
    // The same text must also read back, so a mended form cannot be changed on the writing side
    // alone.
    QCOMPARE(forms.parseDateTime(text), at(2005, 4, 2, 15, 20, 49));
}

// The date-time text reads back to the whole second in every locale, over
// dates spread across the years 1 to 9999 (every month, every day of the
// month, every hour), at midnight and off midnight; the time alone reads back
// on 30 December 1899.
void TestDateForms::roundTripEveryLocale()
{
    // The edges of the range, the days around 30 December 1899, a leap day, and times next to or
    // at noon and midnight, where a 12-hour clock changes its marker.
    QList<TDateValue> moments{at(1, 1, 1), at(1, 1, 1, 23, 59, 59), at(9999, 12, 31), at(9999, 12, 31, 12, 0, 1),
                              at(1899, 12, 30, 0, 0, 1), at(1899, 12, 29, 13, 5, 7), at(2005, 4, 2, 15, 20, 49),
                              at(2000, 2, 29, 11, 59, 59), at(2004, 12, 31, 0, 59, 59), at(2005, 1, 10, 12, 0, 0)};
    const TDateValue first = encodeDate(1, 1, 1);
    const TDateValue last = encodeDate(9999, 12, 31);
    constexpr int kSteps = 157;   // prime, and more than 24 × 6
    for (int i = 0; i < kSteps; ++i) {
        // The floor keeps the day whole, so that the time comes from encodeTime alone. The span is
        // 3652058 days, so step 1 lands 23261 days after the first, about 64 years on. As i stops
        // at 156, the last day is not reached here; the fixed list above has it.
        const TDateValue day = first + std::floor((last - first) * i / kSteps);
        // 7 and 13 share no factor with 60, so minutes and seconds each run through all 60 values.
        // Step 100 gives 04:40:40. Steps 0 and 120 give midnight, where the text has no time part.
        moments << combineDateTime(day, encodeTime(i % 24, (i * 7) % 60, (i * 13) % 60, 0));
    }

    const auto locales = everyLocale();
    // Guards against a short or empty locale list, with which the loop below would pass while
    // checking little or nothing.
    QVERIFY(locales.size() > 300);
    QStringList failures;
    for (const QLocale &locale : locales) {
        const DateForms forms(locale);
        for (const TDateValue v : moments) {
            if (const QString failure = readBack(forms, forms.dateTime(v), v); !failure.isEmpty())
                failures << failure;
            const TimeParts t = decodeTime(v);
            const QString time = locale.toString(QTime(t.hour, t.minute, t.second), forms.timeFormat());
            // The expected value is the bare time with no date added. This matches a time read
            // alone because 30 December 1899 is day zero of the date values.
            if (const QString failure = readBack(forms, time, encodeTime(t.hour, t.minute, t.second, 0)); !failure.isEmpty())
                failures << failure;
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(summary(failures)));
}

void TestDateForms::roundTripEveryDayOfTheCycle_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("it_IT, day first") << kItalian;
    QTest::newRow("en_US, month first, 12 hours") << kEnglish;
    QTest::newRow("ja_JP, year first") << QLocale(QLocale::Japanese, QLocale::Japan);
    QTest::newRow("ccp_BD, digits beyond 16 bits") << kChakma;
}

// A short date's text depends on the day, the month and the year alone: every
// day of one 400-year Gregorian cycle meets every day of every month in common
// and leap years, and one day in each of the years 1 to 9999 every year. Every
// other day is written at midnight, the rest with a time that turns over.
void TestDateForms::roundTripEveryDayOfTheCycle()
{
    QFETCH(QLocale, locale);
    const DateForms forms(locale);
    QList<TDateValue> days;
    // Adding 1 moves a date value on by one day. The loop stops before 1 January 2400, giving
    // 146097 days.
    for (TDateValue d = encodeDate(2000, 1, 1); d < encodeDate(2400, 1, 1); d += 1)
        days << d;
    // The day stays within 1 to 28, so it exists in whichever month it meets. Year 2005 gives
    // month 2 and day 18.
    for (int y = 1; y <= 9999; ++y)
        days << encodeDate(y, y % 12 + 1, y % 28 + 1);

    QStringList failures;
    for (int n = 0; n < days.size(); ++n) {
        // The divisions are whole-number ones: n = 1001 gives 17:41:23. Since n is odd whenever a
        // time is added, the hours here are odd too; the even ones, with noon and the hour after
        // midnight, are left to roundTripEveryLocale().
        const TDateValue moment = n % 2 == 0 ? days[n] : combineDateTime(days[n], encodeTime(n % 24, (n / 24) % 60, (n / 7) % 60, 0));
        if (const QString failure = readBack(forms, forms.dateTime(moment), moment); !failure.isEmpty())
            failures << failure;
    }
    QVERIFY2(failures.isEmpty(), qPrintable(summary(failures)));
}

// The time of the date-time text carries no zone name, nor what framed it.
void TestDateForms::timeWithoutZoneEveryLocale()
{
    const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
    // An empty name is contained in every string, so without this check the loop would blame the
    // first locale for a zone it did not print.
    QVERIFY(!zone.isEmpty());
    // Matches a blank or comma at either end and empty brackets, which is what stays behind when
    // just the name is cut out: "15:20:49 (CET)" would become "15:20:49 ()".
    static const QRegularExpression leftOver(QStringLiteral("^[\\s,]|[\\s,]$|\\(\\)|\\[\\]"));
    for (const QLocale &locale : everyLocale()) {
        const DateForms forms(locale);
        const QString time = locale.toString(QTime(15, 20, 49), forms.timeFormat());
        if (time.contains(zone) || time.contains(leftOver))
            QFAIL(qPrintable(locale.name() + QStringLiteral(": ") + time));
    }
}

void TestDateForms::accepts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TDateValue>("value");
    QTest::newRow("blanks around") << kItalian << QStringLiteral("  02/04/2005 15:20:49 \t") << at(2005, 4, 2, 15, 20, 49);
    QTest::newRow("several blanks between") << kItalian << QStringLiteral("02/04/2005   15:20:49") << at(2005, 4, 2, 15, 20, 49);
    QTest::newRow("single digits") << kItalian << QStringLiteral("2/4/2005 5:20:49") << at(2005, 4, 2, 5, 20, 49);
    QTest::newRow("leap day") << kItalian << QStringLiteral("29/02/2004") << at(2004, 2, 29);
    // Midnight may be written out when reading, although dateTime() leaves it out.
    QTest::newRow("first moment") << kItalian << QStringLiteral("01/01/0001 00:00:00") << at(1, 1, 1);
    QTest::newRow("last second") << kItalian << QStringLiteral("31/12/9999 23:59:59") << at(9999, 12, 31, 23, 59, 59);
    // On a 12-hour clock 12 AM is hour 0 and 12 PM is hour 12, so adding 12 for PM without
    // treating 12 apart would be wrong for both rows.
    QTest::newRow("12 AM") << kEnglish << QStringLiteral("4/2/2005 12:00:01 AM") << at(2005, 4, 2, 0, 0, 1);
    QTest::newRow("12 PM") << kEnglish << QStringLiteral("4/2/2005 12:00:01 PM") << at(2005, 4, 2, 12, 0, 1);
    QTest::newRow("marker in lower case") << kEnglish << QStringLiteral("4/2/2005 3:20:49 pm") << at(2005, 4, 2, 15, 20, 49);
    // With dots between its parts this could pass for 13 May 2007, but it has to read as 13:05:07.
    QTest::newRow("time alone that looks like a date") << QLocale(QLocale::Danish, QLocale::Denmark)
                                                       << QStringLiteral("13.05.07") << at(1899, 12, 30, 13, 5, 7);
    QTest::newRow("12-hour time alone") << kEnglish << QStringLiteral("3:20:49 PM") << at(1899, 12, 30, 15, 20, 49);
    QTest::newRow("Albanian marker in lower case") << kAlbanian << QStringLiteral("2.4.2005 3:20:49 e pasdites")
                                                   << at(2005, 4, 2, 15, 20, 49);
    QTest::newRow("Chakma date alone") << kChakma << QStringLiteral("𑄸/𑄺/𑄸𑄶𑄶𑄻") << at(2005, 4, 2);
}

void TestDateForms::accepts()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(TDateValue, value);
    QCOMPARE(DateForms(locale).parseDateTime(text), value);
}

// The rows are read with the Italian forms: day first, a 24-hour clock, and colons in the time.
void TestDateForms::rejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("garbage") << QStringLiteral("luna piena");
    QTest::newRow("31 February") << QStringLiteral("31/02/2005");
    // 1900 divides by 100 but not by 400, so it has no 29 February.
    QTest::newRow("29 February of a common year") << QStringLiteral("29/02/1900");
    QTest::newRow("month 13") << QStringLiteral("01/13/2005");
    QTest::newRow("hour 25") << QStringLiteral("02/04/2005 25:00:00");
    QTest::newRow("minute 60") << QStringLiteral("02/04/2005 15:60:00");
    // This row and the next lie just outside the years 1 to 9999 on either side.
    QTest::newRow("year 0") << QStringLiteral("01/01/0000");
    QTest::newRow("year 10000") << QStringLiteral("01/01/10000");
    QTest::newRow("old time separator") << QStringLiteral("02/04/2005 15.20.49");
    QTest::newRow("time without seconds") << QStringLiteral("02/04/2005 15:20");
    QTest::newRow("time before the date") << QStringLiteral("15:20:49 02/04/2005");
    QTest::newRow("date twice") << QStringLiteral("02/04/2005 02/04/2005");
    QTest::newRow("text after the time") << QStringLiteral("02/04/2005 15:20:49 x");
    QTest::newRow("marker on a 24-hour clock") << QStringLiteral("02/04/2005 3:20:49 PM");
}

void TestDateForms::rejects()
{
    QFETCH(QString, text);
    const DateForms it(kItalian);
    // The message quotes the text as it was passed in, so the row of blanks expects its three
    // blanks between the quotes, not a trimmed text.
    QCOMPARE(parseFailure(it, text), u'\'' + text + QStringLiteral("' is not a valid date and time"));
}

// Thousands of mangled date-time texts and strings of bare pieces: each either
// reads as a moment of the years 1 to 9999 whose own text reads back to it,
// or fails with exactly the conversion message; nothing else escapes.
void TestDateForms::garbledTextsFailCleanly()
{
    constexpr std::mt19937::result_type kStart = 20050402;
    // The fixed seed makes a further run of the same build try the same texts, so a failure can be
    // repeated.
    std::mt19937 random(kStart);
    // Gives a number from 0 to n - 1. The argument must be above zero, or the remainder divides by
    // zero, and must fit 32 bits; the largest used is the 3652059 days of the range.
    const auto below = [&random](qsizetype n) { return qsizetype(random() % std::uint32_t(n)); };

    const QList<QLocale> locales{kItalian, kEnglish, kAlbanian, kChakma, QLocale(QLocale::Arabic, QLocale::Egypt),
                                 QLocale(QLocale::Korean, QLocale::SouthKorea)};
    const TDateValue first = encodeDate(1, 1, 1);
    const TDateValue last = encodeDate(9999, 12, 31);
    int parsed = 0;
    int refused = 0;
    for (const QLocale &locale : locales) {
        const DateForms forms(locale);
        // Separators, numbers at or past the limits, and the locale's own markers and digits, so
        // that damaged texts stay close to real ones. 0xD804 and 0xDD36 are the two halves of the
        // Chakma digit zero, U+11136; inserted singly they leave broken UTF-16 in the text.
        QStringList pieces{QStringLiteral("/"), QStringLiteral(":"), QStringLiteral("."), QStringLiteral(" "),
                           QStringLiteral("\u00a0"), QStringLiteral("'"), QStringLiteral("-"), QStringLiteral("9999"),
                           QStringLiteral("10000"), QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("31"),
                           QString(QChar(0xD804)), QString(QChar(0xDD36)), locale.amText(), locale.pmText()};
        for (int digit = 0; digit <= 9; ++digit)
            pieces << locale.toString(digit);

        for (int i = 0; i < 1000; ++i) {
            QString text;
            // One text in five is strung together from 0 to 11 pieces, so it may be empty; the
            // other 800 per locale start as a real date-time text.
            if (i % 5 == 4) {
                for (qsizetype n = below(12); n > 0; --n)
                    text += pieces[below(pieces.size())];
            } else {
                const TDateValue day = first + double(below(qsizetype(last - first) + 1));
                text = forms.dateTime(i % 4 == 0 ? day : combineDateTime(day, encodeTime(int(below(24)), int(below(60)), int(below(60)), 0)));
                // One to three edits. The emptiness test has to come before below(text.size()),
                // because a removal or a truncation at position 0 can leave nothing to pick from.
                for (qsizetype edits = 1 + below(3); edits > 0 && !text.isEmpty(); --edits) {
                    const qsizetype pos = below(text.size());
                    switch (below(4)) {
                    // Positions count UTF-16 units, so on Chakma text removing one unit can split
                    // a digit.
                    case 0: text.remove(pos, 1); break;
                    case 1: text.insert(pos, pieces[below(pieces.size())]); break;
                    case 2: text.replace(pos, 1, pieces[below(pieces.size())]); break;
                    default: text.truncate(pos); break;
                    }
                }
            }

            // Built from the damaged text before parsing and turned into UTF-8, so that it can be
            // compared directly with what().
            const std::string message = (u'\'' + text + QStringLiteral("' is not a valid date and time")).toStdString();
            try {
                const TDateValue v = forms.parseDateTime(text);
                const int year = decodeDate(v).year;
                // A damaged text may still be a date, though not the one it started from, so the
                // check is on the value itself: its year, and whether the text written from it
                // reads back to it.
                if (year < 1 || year > 9999 || forms.parseDateTime(forms.dateTime(v)) != v)
                    QFAIL(qPrintable(locale.name() + QStringLiteral(": ") + text + QStringLiteral(" reads as an unusable value")));
                ++parsed;
            } catch (const PlatformError &e) {
                if (e.what() != message)
                    QFAIL(qPrintable(locale.name() + QStringLiteral(": ") + text + QStringLiteral(" fails with ") + QString::fromStdString(e.what())));
                ++refused;
            } catch (const std::exception &e) {
                // An exception from the standard library, such as one for an index out of range,
                // counts as a failure here even if the text was rightly refused.
                QFAIL(qPrintable(locale.name() + QStringLiteral(": ") + text + QStringLiteral(" throws ") + QString::fromStdString(e.what())));
            }
        }
    }
    // Both outcomes occur, or the mangling proves nothing.
    QVERIFY(parsed > 100);
    // Six locales with 1000 texts give 6000, and each text raises one of the two counters, so
    // together they reach 6000 here.
    QVERIFY(refused > 1000);
}

QTEST_GUILESS_MAIN(TestDateForms)
#include "tst_dateforms.moc"
