#include "DateForms.h"
#include "DateValue.h"
#include "PlatformError.h"

#include <QtTest>

namespace {

TDateValue at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return combineDateTime(encodeDate(y, mo, d), encodeTime(h, mi, s, 0));
}

QString parseFailure(const DateForms &forms, const QString &text)
{
    try {
        forms.parseDateTime(text);
    } catch (const PlatformError &e) {
        return QString::fromStdString(e.what());
    }
    return QStringLiteral("parsed");
}

} // namespace

class TestDateForms : public QObject
{
    Q_OBJECT

private slots:
    void italian();
    void roundTripEveryLocale();
    void rejects_data();
    void rejects();
};

void TestDateForms::italian()
{
    const DateForms it(QLocale(QLocale::Italian, QLocale::Italy));
    QCOMPARE(it.shortDate(at(2005, 4, 2, 15, 20, 49)), QStringLiteral("02/04/2005"));
    QCOMPARE(it.longDate(at(2005, 4, 2)), QStringLiteral("sabato 2 aprile 2005"));
    QCOMPARE(it.dateTime(at(2005, 4, 2, 15, 20, 49)), QStringLiteral("02/04/2005 15:20:49"));
    QCOMPARE(it.dateTime(at(2005, 4, 2)), QStringLiteral("02/04/2005"));
    QCOMPARE(it.shortDate(at(1, 1, 1)), QStringLiteral("01/01/0001"));
    QCOMPARE(it.parseDateTime(QStringLiteral("02/04/2005 15:20:49")), at(2005, 4, 2, 15, 20, 49));
    QCOMPARE(it.parseDateTime(QStringLiteral("15:20:49")), at(1899, 12, 30, 15, 20, 49));
    QCOMPARE(it.shortDayName(1), QStringLiteral("lun"));
    QCOMPARE(it.shortDayName(0), QStringLiteral("dom"));
}

// The date-time text reads back to the whole second in every locale, over
// dates spread across the years 1 to 9999, at midnight and off midnight.
void TestDateForms::roundTripEveryLocale()
{
    QList<TDateValue> moments{at(1, 1, 1), at(1, 1, 1, 23, 59, 59), at(9999, 12, 31), at(9999, 12, 31, 12, 0, 1),
                              at(1899, 12, 30, 0, 0, 1), at(1899, 12, 29, 13, 5, 7), at(2005, 4, 2, 15, 20, 49)};
    for (int y = 7; y <= 9999; y += 397)
        moments << at(y, (y % 12) + 1, (y % 28) + 1, y % 24, y % 60, (y * 7) % 60);

    const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(locales.size() > 300);
    QStringList failures;
    for (const QLocale &locale : locales) {
        const DateForms forms(locale);
        for (const TDateValue v : moments) {
            const QString text = forms.dateTime(v);
            try {
                if (forms.parseDateTime(text) != v)
                    failures << locale.name() + QStringLiteral(": ") + text + QStringLiteral(" reads back otherwise");
            } catch (const PlatformError &) {
                failures << locale.name() + QStringLiteral(": ") + text + QStringLiteral(" does not read back");
            }
        }
    }
    if (!failures.isEmpty())
        QFAIL(qPrintable(QString::number(failures.size()) + QStringLiteral(" failures, first: ") + failures.mid(0, 600).join(QStringLiteral("; "))));
}

void TestDateForms::rejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("garbage") << QStringLiteral("luna piena");
    QTest::newRow("31 February") << QStringLiteral("31/02/2005");
    QTest::newRow("month 13") << QStringLiteral("01/13/2005");
    QTest::newRow("hour 25") << QStringLiteral("02/04/2005 25:00:00");
    QTest::newRow("year 0") << QStringLiteral("01/01/0000");
    QTest::newRow("year 10000") << QStringLiteral("01/01/10000");
    QTest::newRow("old time separator") << QStringLiteral("02/04/2005 15.20.49");
}

void TestDateForms::rejects()
{
    QFETCH(QString, text);
    const DateForms it(QLocale(QLocale::Italian, QLocale::Italy));
    QCOMPARE(parseFailure(it, text), u'\'' + text + QStringLiteral("' is not a valid date and time"));
}

QTEST_GUILESS_MAIN(TestDateForms)
#include "tst_dateforms.moc"
