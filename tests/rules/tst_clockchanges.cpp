// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/ClockChanges.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <tuple>

namespace {

// A change as both sides give it: the instant in seconds since 1970 (UTC),
// the offsets and the daylight flags before and after.
using Change = std::tuple<qint64, int, int, bool, bool>;

// The discontinuities zdump -v, the time-zone database's own client, finds
// from the start of the first year to the end of the last: it prints each
// as the second before and the second at the change. Only those where the
// offset changes.
std::vector<Change> zdumpChanges(const QString &zone, int first, int last, QString *error)
{
    QProcess zdump;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    zdump.setProcessEnvironment(environment);
    zdump.start(QStringLiteral("zdump"),
                {QStringLiteral("-v"), QStringLiteral("-c"), QStringLiteral("%1,%2").arg(first).arg(last + 1), zone});
    if (!zdump.waitForFinished(60000) || zdump.exitStatus() != QProcess::NormalExit || zdump.exitCode() != 0) {
        *error = QStringLiteral("zdump: %1 %2").arg(zdump.errorString(), QString::fromLocal8Bit(zdump.readAllStandardError()));
        return {};
    }
    // "Europe/Rome  Sun Mar 29 01:00:00 2026 UT = Sun Mar 29 03:00:00 2026 CEST isdst=1 gmtoff=7200"
    static const QRegularExpression line(QStringLiteral(
        R"(^\S+\s+\w{3} (\w{3})\s+(\d+) (\d\d):(\d\d):(\d\d) (-?\d+) UT = .* isdst=(\d) gmtoff=(-?\d+)$)"));
    static const QStringList months{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                    QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                    QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                    QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    struct Sample { qint64 at; bool daylight; int offset; };
    std::vector<Sample> samples;
    for (const QString &text : QString::fromLatin1(zdump.readAllStandardOutput()).split(u'\n')) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;   // the lines for the ends of time read "= NULL"
        const QDate day(m.captured(6).toInt(), int(months.indexOf(m.captured(1))) + 1, m.captured(2).toInt());
        const QTime time(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt());
        samples.push_back({QDateTime(day, time, Qt::UTC).toSecsSinceEpoch(), m.captured(7) == u'1', m.captured(8).toInt()});
    }
    std::vector<Change> changes;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const Sample &before = samples[i], &after = samples[i + 1];
        if (after.at == before.at + 1 && after.offset != before.offset)
            changes.emplace_back(after.at, before.offset, after.offset, before.daylight, after.daylight);
    }
    return changes;
}

std::vector<Change> ourChanges(const QString &zone, int first, int last)
{
    std::vector<Change> changes;
    for (int y = first; y <= last; ++y) {
        for (const ClockChange &c : ClockChangesOf(y, QTimeZone(zone.toLatin1())))
            changes.emplace_back(c.at.toSecsSinceEpoch(), c.offsetBefore, c.offsetAfter, c.daylightBefore, c.daylightAfter);
    }
    return changes;
}

QString describe(const std::vector<Change> &changes)
{
    QStringList lines;
    for (const auto &[at, before, after, daylightBefore, daylightAfter] : changes)
        lines << QStringLiteral("%1 %2>%3 %4>%5")
                     .arg(QDateTime::fromSecsSinceEpoch(at, Qt::UTC).toString(Qt::ISODate))
                     .arg(before).arg(after).arg(daylightBefore).arg(daylightAfter);
    return lines.join(u'\n');
}

} // namespace

class TestClockChanges : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithZdump_data();
    void agreesWithZdump();
    void none_data();
    void none();
    void texts_data();
    void texts();
    void rome2026();
    void everyDayAgreesWithTheYear_data();
    void everyDayAgreesWithTheYear();
};

// The instants, the offsets and the daylight flags, as zdump reads the same
// zone files. Dublin's data marks winter as its daylight time (a negative
// saving); Moscow moved its standard offset in 2011 and 2014.
void TestClockChanges::agreesWithZdump_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("Rome") << QStringLiteral("Europe/Rome") << 1966 << 2037;
    QTest::newRow("Santiago") << QStringLiteral("America/Santiago") << 1966 << 2037;
    QTest::newRow("Sydney") << QStringLiteral("Australia/Sydney") << 1966 << 2037;
    QTest::newRow("Dublin") << QStringLiteral("Europe/Dublin") << 1966 << 2037;
    QTest::newRow("Moscow") << QStringLiteral("Europe/Moscow") << 1966 << 2037;
    QTest::newRow("Rome, 1866 to 1965") << QStringLiteral("Europe/Rome") << 1866 << 1965;
    // Past the zone file's last transition, from its closing rule.
    QTest::newRow("Rome by the rule") << QStringLiteral("Europe/Rome") << 2038 << 2100;
    QTest::newRow("Sydney by the rule") << QStringLiteral("Australia/Sydney") << 2038 << 2100;
    QTest::newRow("Santiago by the rule") << QStringLiteral("America/Santiago") << 2038 << 2060;
}

void TestClockChanges::agreesWithZdump()
{
    QFETCH(QString, zone);
    QFETCH(int, first);
    QFETCH(int, last);
    QString error;
    const std::vector<Change> expected = zdumpChanges(zone, first, last, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!expected.empty());
    const std::vector<Change> got = ourChanges(zone, first, last);
    // Qt 6.4 reads no closing rule whose time of day is 24:00 or later, as
    // Santiago's "M9.1.6/24" (also Asia/Jerusalem's "/26"): it knows those
    // zones' changes only as far as the file lists them, to 2037.
    QEXPECT_FAIL("Santiago by the rule", "Qt 6.4 ignores a POSIX rule whose hour is 24 or more", Abort);
    QVERIFY2(got == expected, qPrintable(QStringLiteral("got\n%1\nexpected\n%2").arg(describe(got), describe(expected))));
}

void TestClockChanges::none_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("Tokyo after 1951") << QByteArray("Asia/Tokyo") << 1952 << 2100;
    QTest::newRow("UTC") << QByteArray("UTC") << 1900 << 2100;
    QTest::newRow("UTC, year 1") << QByteArray("UTC") << 1 << 1;
    QTest::newRow("UTC, year 9999") << QByteArray("UTC") << 9999 << 9999;
    QTest::newRow("no such zone") << QByteArray("Nowhere/Nothing") << 2026 << 2026;
}

void TestClockChanges::none()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, first);
    QFETCH(int, last);
    const QTimeZone timeZone(zone);
    for (int y = first; y <= last; ++y) {
        QVERIFY2(ClockChangesOf(y, timeZone).empty(), qPrintable(QString::number(y)));
        QVERIFY(!ClockChangeOn(QDate(y, 3, 29), timeZone));
    }
    QVERIFY(ClockChangesOf(2026, QTimeZone()).empty());
}

void TestClockChanges::texts_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    const QString it = QStringLiteral("it_IT");
    QTest::newRow("Rome, spring 2026") << QByteArray("Europe/Rome") << QDate(2026, 3, 29) << it
                                       << QStringLiteral("Inizia l'ora legale: domenica 29 marzo, le 02:00 diventano le 03:00");
    QTest::newRow("Rome, autumn 2026") << QByteArray("Europe/Rome") << QDate(2026, 10, 25) << it
                                       << QStringLiteral("Finisce l'ora legale: domenica 25 ottobre, le 03:00 diventano le 02:00");
    QTest::newRow("Rome, at midnight 1966") << QByteArray("Europe/Rome") << QDate(1966, 5, 22) << it
                                            << QStringLiteral("Inizia l'ora legale: domenica 22 maggio, le 00:00 diventano le 01:00");
    QTest::newRow("Rome, mean time to CET 1893") << QByteArray("Europe/Rome") << QDate(1893, 10, 31) << it
                                                 << QStringLiteral("Cambia l'ora: martedì 31 ottobre, le 23:49:56 diventano le 00:00 di mercoledì 1 novembre");
    QTest::newRow("Dublin, spring 2026") << QByteArray("Europe/Dublin") << QDate(2026, 3, 29) << it
                                         << QStringLiteral("Inizia l'ora legale: domenica 29 marzo, le 01:00 diventano le 02:00");
    QTest::newRow("Dublin, autumn 2026") << QByteArray("Europe/Dublin") << QDate(2026, 10, 25) << it
                                         << QStringLiteral("Finisce l'ora legale: domenica 25 ottobre, le 02:00 diventano le 01:00");
    QTest::newRow("Moscow, standard offset 2014") << QByteArray("Europe/Moscow") << QDate(2014, 10, 26) << it
                                                  << QStringLiteral("Cambia l'ora: domenica 26 ottobre, le 02:00 diventano le 01:00");
    QTest::newRow("Santiago, autumn 2026") << QByteArray("America/Santiago") << QDate(2026, 4, 5) << it
                                           << QStringLiteral("Finisce l'ora legale: domenica 5 aprile, le 00:00 diventano le 23:00 di sabato 4 aprile");
    QTest::newRow("Santiago, spring 2026") << QByteArray("America/Santiago") << QDate(2026, 9, 6) << it
                                           << QStringLiteral("Inizia l'ora legale: domenica 6 settembre, le 00:00 diventano le 01:00");
    // Apia crossed the date line (zdump -v: 29 December 2011, 23:59:59 -10,
    // then 31 December, 00:00 +14); the change is read on the old clock,
    // whose next day was the 30th.
    QTest::newRow("Apia, a whole day skipped") << QByteArray("Pacific/Apia") << QDate(2011, 12, 30) << it
                                               << QStringLiteral("Cambia l'ora: venerdì 30 dicembre, le 00:00 diventano le 00:00 di sabato 31 dicembre");
    QTest::newRow("Sydney, spring 2026") << QByteArray("Australia/Sydney") << QDate(2026, 10, 4) << it
                                         << QStringLiteral("Inizia l'ora legale: domenica 4 ottobre, le 02:00 diventano le 03:00");
    QTest::newRow("Rome, names in German") << QByteArray("Europe/Rome") << QDate(2026, 3, 29) << QStringLiteral("de_DE")
                                           << QStringLiteral("Inizia l'ora legale: Sonntag 29 März, le 02:00 diventano le 03:00");
}

void TestClockChanges::texts()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    const std::optional<ClockChange> change = ClockChangeOn(day, QTimeZone(zone));
    QVERIFY(change);
    QCOMPARE(ClockChangeText(*change, QLocale(locale)), text);
    QVERIFY(!ClockChangeOn(day.addDays(-1), QTimeZone(zone)));
    QVERIFY(!ClockChangeOn(day.addDays(1), QTimeZone(zone)));
}

// Rome's two changes of 2026, field by field: 01:00 UTC on the last Sundays
// of March and October (Directive 2000/84/EC, art. 2 and 3).
void TestClockChanges::rome2026()
{
    const std::vector<ClockChange> changes = ClockChangesOf(2026, QTimeZone("Europe/Rome"));
    QCOMPARE(changes.size(), std::size_t(2));
    QCOMPARE(changes[0].at, QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC));
    QCOMPARE(changes[0].offsetBefore, 3600);
    QCOMPARE(changes[0].offsetAfter, 7200);
    QVERIFY(!changes[0].daylightBefore && changes[0].daylightAfter);
    QCOMPARE(changes[1].at, QDateTime(QDate(2026, 10, 25), QTime(1, 0), Qt::UTC));
    QCOMPARE(changes[1].offsetBefore, 7200);
    QCOMPARE(changes[1].offsetAfter, 3600);
    QVERIFY(changes[1].daylightBefore && !changes[1].daylightAfter);
}

void TestClockChanges::everyDayAgreesWithTheYear_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("Rome") << QByteArray("Europe/Rome");
    QTest::newRow("Santiago") << QByteArray("America/Santiago");
    QTest::newRow("Sydney") << QByteArray("Australia/Sydney");
}

// Every day of 1966 to 1980 and 2020 to 2030: a change exactly on the local
// days of the year's list, and the first of that day.
void TestClockChanges::everyDayAgreesWithTheYear()
{
    QFETCH(QByteArray, zone);
    const QTimeZone timeZone(zone);
    for (const auto &[first, last] : {std::pair{1966, 1980}, std::pair{2020, 2030}}) {
        for (int y = first; y <= last; ++y) {
            const std::vector<ClockChange> changes = ClockChangesOf(y, timeZone);
            for (QDate day(y, 1, 1); day.year() == y; day = day.addDays(1)) {
                const auto listed = std::find_if(changes.begin(), changes.end(), [&](const ClockChange &c) {
                    return c.at.toOffsetFromUtc(c.offsetBefore).date() == day;
                });
                const std::optional<ClockChange> on = ClockChangeOn(day, timeZone);
                QVERIFY2(bool(on) == (listed != changes.end()), qPrintable(day.toString(Qt::ISODate)));
                if (on)
                    QCOMPARE(on->at, listed->at);
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestClockChanges)
#include "tst_clockchanges.moc"
