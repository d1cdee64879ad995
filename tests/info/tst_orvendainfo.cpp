// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TMainForm.h"
#include "controls/TCalendar.h"
#include "controls/TMemo.h"
#include "controls/TPanel.h"
#include "dates/DateForms.h"
#include "dates/DateValue.h"
#include "info/InfoCommand.h"
#include "moon/TMoon.h"
#include "painting/QtCanvasSurface.h"
#include "painting/TCanvas.h"
#include "shared/MainWindowFixture.h"
#include "shared/TerminalColumns.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <clocale>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QLocale kItalian(QLocale::Italian, QLocale::Italy);

// The acceptance example: 2 April 2005 in Italy.
const QString kSecondApril2005 = u"Settimana Nr:.. 13 dell'anno 2005\n"
                                 "sabato 2 aprile 2005\n"
                                 "  La S.Pasqua del 2005 ricorre il giorno .... 27/03/2005\n"
                                 " Calcolo dell' anno bisestile :  \n"
                                 "Il 2005 non è bisestile\n"
                                 "phase=4.709448948392\n"_s;

struct Outcome
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the built program in the locale's environment (Italian unless told)
// and waits for its end. With a terminal, its output goes to one through
// script(1), which copies what it shows.
Outcome runInfo(const QStringList &arguments, const QString &locale = u"it_IT"_s,
                const QStringList &extra = {}, bool terminal = false)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"LANGUAGE"_s, u"LC_TIME"_s, u"LC_MESSAGES"_s, u"NO_COLOR"_s})
        environment.remove(name);
    environment.insert(u"LANG"_s, locale + u".UTF-8"_s);
    environment.insert(u"LC_ALL"_s, locale + u".UTF-8"_s);
    for (const QString &setting : extra)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    if (terminal) {
        QStringList command{qEnvironmentVariable("ORVENDA_INFO")};
        command += arguments;
        for (QString &word : command)
            word = u"'"_s + word.replace(u"'"_s, u"'\\''"_s) + u"'"_s;
        environment.insert(u"SHELL"_s, u"/bin/sh"_s);   // quiet about a locale the C library lacks
        process.setProcessEnvironment(environment);
        process.start(u"script"_s, {u"-qec"_s, command.join(u' '), u"/dev/null"_s});
    } else {
        process.start(qEnvironmentVariable("ORVENDA_INFO"), arguments);
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString iso(QDate date)
{
    return date.toString(u"yyyy-MM-dd"_s);
}

// The lit share of the window's moon in its pixels: moon-coloured pixels
// over the pixels of the whole disc drawn alone on the same canvas.
double litPixels(const QImage &moon)
{
    QImage disc(moon.size(), QImage::Format_RGB32);
    disc.fill(Qt::black);
    {
        QtCanvasSurface surface(&disc);
        TCanvas canvas;
        canvas.setSurface(&surface);
        canvas.setPenColor(clWhite);
        canvas.setBrushColor(clWhite);
        canvas.ellipse(2, 2, moon.width() - 2, moon.height() - 2);
    }
    const QImage shown = moon.convertToFormat(QImage::Format_RGB32);
    int lit = 0;
    int all = 0;
    for (int y = 0; y < disc.height(); ++y) {
        for (int x = 0; x < disc.width(); ++x) {
            all += disc.pixel(x, y) == 0xFFFFFFFFu;
            lit += shown.pixel(x, y) == 0xFFFFFFFFu;
        }
    }
    return double(lit) / all;
}

} // namespace

// orvenda-info: in this process against the main window itself, and as the
// built program over good and bad command lines.
class TestOrvendaInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sameTextsAsTheWindow_data();
    void sameTextsAsTheWindow();
    void todayWithoutADate();
    void goodDates_data();
    void goodDates();
    void rangeEnds_data();
    void rangeEnds();
    void helpAndVersion_data();
    void helpAndVersion();
    void badInput_data();
    void badInput();
    void errorLines_data();
    void errorLines();
    void monthSheet_data();
    void monthSheet();
    void todayMarked_data();
    void todayMarked();
    void json_data();
    void json();
    void barLine();
    void jsonHolidayAndQuarter_data();
    void jsonHolidayAndQuarter();
    void yearSheet_data();
    void yearSheet();
    void iCalendar();

private:
    MainWindowFixture m_window;
};

void TestOrvendaInfo::initTestCase()
{
    QVERIFY2(std::setlocale(LC_CTYPE, "C.UTF-8"), "the C.UTF-8 locale measures the columns");
    const QString program = qEnvironmentVariable("ORVENDA_INFO");
    QVERIFY2(QFileInfo(program).isExecutable(),
             qPrintable(u"ORVENDA_INFO names no program ('%1'): build the orvenda-info target first"_s.arg(program)));
}

void TestOrvendaInfo::sameTextsAsTheWindow_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QTest::newRow("it_IT, 2 April 2005") << kItalian << QDate(2005, 4, 2);
    QTest::newRow("it_IT, leap day 2004") << kItalian << QDate(2004, 2, 29);
    QTest::newRow("it_IT, 27 December 2004, week 1") << kItalian << QDate(2004, 12, 27);
    QTest::newRow("it_IT, century 1900") << kItalian << QDate(1900, 3, 1);
    QTest::newRow("it_IT, year 1") << kItalian << QDate(1, 1, 1);
    QTest::newRow("it_IT, year 9999") << kItalian << QDate(9999, 12, 31);
    QTest::newRow("en_US, year 2000") << english << QDate(2000, 1, 1);
    QTest::newRow("de_DE, 1 January 1999") << german << QDate(1999, 1, 1);
    QTest::newRow("ja_JP, 1 January 1990") << japanese << QDate(1990, 1, 1);
}

// The window after its grid has moved to the date, read line by line; the
// moon has painted, so its Phase is the one on the screen.
void TestOrvendaInfo::sameTextsAsTheWindow()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);

    DateForms::setCurrent(locale);
    TMainForm *form = m_window.openMainForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const TDateValue day = encodeDate(date.year(), date.month(), date.day());
    form->Calendar1->setGridDate(day);

    const QStringList shown{
        form->caption(),
        form->Panel1->caption(),
        form->Memo1->lines().value(0),
        form->Memo2->lines().value(0),
        form->Memo2->lines().value(1),
        u"phase="_s + QString::number(double(form->Moon1->Phase()), 'f', 12),
    };
    QCOMPARE(form->Memo1->lines().size(), 1);
    QCOMPARE(form->Memo2->lines().size(), 2);
    QCOMPARE(form->Moon1->MoonDisplayType(), mdtUseCustomTime);
    QCOMPARE(InfoCommand::report(day), shown);

    // The lit share in JSON is measured on the ideal figures; the pixels
    // differ from it along the edges only, at most a pixel's width.
    QCOMPARE(form->Moon1->width(), 81);
    QCOMPARE(form->Moon1->height(), 73);
    const double lit = InfoCommand::facts(day).value(u"illuminated"_s).toDouble(-1);
    const double pixels = litPixels(form->Moon1->grab().toImage());
    QVERIFY2(std::abs(lit - pixels) < 0.02, qPrintable(u"figures %1, pixels %2"_s.arg(lit).arg(pixels)));

    m_window.closeMainForm();
}

void TestOrvendaInfo::todayWithoutADate()
{
    DateForms::setCurrent(kItalian);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(InfoCommand::run({u"orvenda-info"_s}, outStream, errStream), 0);
    QCOMPARE(out, kSecondApril2005);
    QVERIFY(err.isEmpty());
}

void TestOrvendaInfo::goodDates_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");

    QTest::newRow("2 April 2005") << QStringList{u"2005-04-02"_s} << kSecondApril2005;
    QTest::newRow("the date after --") << QStringList{u"--"_s, u"2005-04-02"_s} << kSecondApril2005;
    QTest::newRow("leap day 2004") << QStringList{u"2004-02-29"_s}
                                   << u"Settimana Nr:.. 9 dell'anno 2004\n"
                                      "domenica 29 febbraio 2004\n"
                                      "  La S.Pasqua del 2004 ricorre il giorno .... 11/04/2004\n"
                                      " Calcolo dell' anno bisestile :  \n"
                                      "Il 2004  è bisestile\n"
                                      "phase=1.878093722437\n"_s;
    QTest::newRow("1 January 2000, a Saturday") << QStringList{u"2000-01-01"_s}
                                                << u"Settimana Nr:.. 1 dell'anno 2000\n"
                                                   "sabato 1 gennaio 2000\n"
                                                   "  La S.Pasqua del 2000 ricorre il giorno .... 23/04/2000\n"
                                                   " Calcolo dell' anno bisestile :  \n"
                                                   "Il 2000  è bisestile\n"
                                                   "phase=5.232333558922\n"_s;
    QTest::newRow("1 January 1999, before the reference") << QStringList{u"1999-01-01"_s}
                                                          << u"Settimana Nr:.. 1 dell'anno 1999\n"
                                                             "venerdì 1 gennaio 1999\n"
                                                             "  La S.Pasqua del 1999 ricorre il giorno .... 04/04/1999\n"
                                                             " Calcolo dell' anno bisestile :  \n"
                                                             "Il 1999 non è bisestile\n"
                                                             "phase=2.925751629987\n"_s;
}

void TestOrvendaInfo::goodDates()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);

    const Outcome run = runInfo(arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, QString());
}

void TestOrvendaInfo::rangeEnds_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("first day of the year 1") << QDate(1, 1, 1);
    QTest::newRow("last day of the year 9999") << QDate(9999, 12, 31);
}

void TestOrvendaInfo::rangeEnds()
{
    QFETCH(QDate, date);

    const Outcome run = runInfo({iso(date)});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QStringList lines = run.out.split(u'\n');
    QCOMPARE(lines.size(), 7);   // six lines, each ended
    QVERIFY(lines[0].endsWith(u" dell'anno %1"_s.arg(date.year())));
    QCOMPARE(lines[1], kItalian.toString(date, QLocale::LongFormat));
    QVERIFY(lines[2].startsWith(u"  La S.Pasqua del %1 ricorre il giorno .... "_s.arg(date.year())));
    static const QRegularExpression phase(u"^phase=[0-6]\\.[0-9]{12}$"_s);
    QVERIFY2(phase.match(lines[5]).hasMatch(), qPrintable(lines[5]));
    QVERIFY(lines[6].isEmpty());
}

void TestOrvendaInfo::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("pattern");

    const QString help = u"^Uso: orvenda-info \\[DATA\\]\n(.*\n)+$"_s;
    const QString version = u"^orvenda-info [0-9]+\\.[0-9]+\\.[0-9]+\n$"_s;
    QTest::newRow("--help") << QStringList{u"--help"_s} << help;
    QTest::newRow("-h") << QStringList{u"-h"_s} << help;
    QTest::newRow("--help before a bad date") << QStringList{u"--help"_s, u"2005-02-30"_s} << help;
    QTest::newRow("--version") << QStringList{u"--version"_s} << version;
    QTest::newRow("-v") << QStringList{u"-v"_s} << version;
}

void TestOrvendaInfo::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, pattern);

    const Outcome run = runInfo(arguments);
    QCOMPARE(run.status, 0);
    QVERIFY2(QRegularExpression(pattern).match(run.out).hasMatch(), qPrintable(run.out));
    QCOMPARE(run.err, QString());
}

void TestOrvendaInfo::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");

    const QString shape = u"la forma è AAAA-MM-GG"_s;
    const QString noDay = u"questo giorno non esiste"_s;
    const QString year = u"l'anno va da 0001 a 9999"_s;
    const auto row = [](const char *name, const QStringList &arguments, const QString &reason) {
        QTest::newRow(name) << arguments << reason;
    };
    row("one-digit month and day", {u"2005-4-2"_s}, shape);
    row("day first, slashes", {u"02/04/2005"_s}, shape);
    row("with a time", {u"2005-04-02T00:00"_s}, shape);
    row("leading blank", {u" 2005-04-02"_s}, shape);
    row("empty argument", {QString()}, shape);
    row("Arabic-Indic digits", {u"٢٠٠٥-٠٤-٠٢"_s}, shape);
    row("line break inside", {u"2005-04-02\nx"_s}, shape);
    row("30 February", {u"2005-02-30"_s}, noDay);
    row("29 February of a common year", {u"2005-02-29"_s}, noDay);
    row("31 April", {u"2005-04-31"_s}, noDay);
    row("month 13", {u"2005-13-01"_s}, noDay);
    row("month 0", {u"2005-00-10"_s}, noDay);
    row("day 0", {u"2005-01-00"_s}, noDay);
    row("year 0", {u"0000-01-01"_s}, year);
    row("year 10000", {u"10000-01-01"_s}, year);
    row("three-digit year", {u"999-01-01"_s}, year);
    row("two dates", {u"2005-04-02"_s, u"2005-04-03"_s}, u"una data sola"_s);
    row("unknown long option", {u"--foo"_s}, u"opzione sconosciuta '--foo'"_s);
    row("unknown short option", {u"-x"_s}, u"opzione sconosciuta '-x'"_s);
    row("negative year reads as options", {u"-2005-04-02"_s}, u"opzione sconosciuta '-2'"_s);
    row("unknown option beside --help", {u"--help"_s, u"--foo"_s}, u"opzione sconosciuta '--foo'"_s);
    row("value given to --help", {u"--help=yes"_s}, u"le opzioni non prendono valori"_s);

    const QString monthShape = u"la forma è AAAA-MM"_s;
    row("--mese: month 13", {u"--mese"_s, u"2026-13"_s}, u"mese non valido '2026-13': questo mese non esiste"_s);
    row("--mese: month 0", {u"--mese"_s, u"2026-00"_s}, u"questo mese non esiste"_s);
    row("--mese: year 10000", {u"--mese"_s, u"10000-01"_s}, u"mese non valido '10000-01': l'anno va da 0001 a 9999"_s);
    row("--mese: year 0", {u"--mese"_s, u"0000-12"_s}, year);
    row("--mese: a whole date", {u"--mese"_s, u"2026-04-01"_s}, monthShape);
    row("--mese: one-digit month", {u"--mese"_s, u"2026-4"_s}, monthShape);
    row("--mese: month first", {u"--mese"_s, u"04-2026"_s}, monthShape);
    row("--mese: two months", {u"--mese"_s, u"2026-04"_s, u"2026-05"_s}, u"un mese solo"_s);
    row("--mese: value joined", {u"--mese=2026-04"_s}, u"le opzioni non prendono valori"_s);
    row("--mese twice", {u"--mese"_s, u"--mese"_s}, u"l'opzione '--mese' va data una volta sola"_s);
    row("--json: 30 February", {u"--json"_s, u"2005-02-30"_s}, noDay);
    row("--json: a month", {u"--json"_s, u"2005-02"_s}, shape);
    row("--json: year 10000", {u"--json"_s, u"10000-01-01"_s}, year);
    row("--json: two dates", {u"--json"_s, u"2005-04-02"_s, u"2005-04-03"_s}, u"una data sola"_s);
    row("--json twice", {u"--json"_s, u"2005-04-02"_s, u"--json"_s}, u"l'opzione '--json' va data una volta sola"_s);
    row("both options", {u"--mese"_s, u"--json"_s}, u"--mese e --json non vanno insieme"_s);
    row("both options, a good date", {u"--json"_s, u"2005-04-02"_s, u"--mese"_s}, u"--mese e --json non vanno insieme"_s);
    row("single-dash --mese", {u"-mese"_s}, u"opzione sconosciuta '-m'"_s);

    const QString followWhat = u"--segui va con --barra o con --json"_s;
    row("--barra: 30 February", {u"--barra"_s, u"2005-02-30"_s}, noDay);
    row("--barra: a month", {u"--barra"_s, u"2005-02"_s}, shape);
    row("--barra: two dates", {u"--barra"_s, u"2005-04-02"_s, u"2005-04-03"_s}, u"una data sola"_s);
    row("--barra twice", {u"--barra"_s, u"--barra"_s}, u"l'opzione '--barra' va data una volta sola"_s);
    row("--barra and --json", {u"--barra"_s, u"--json"_s}, u"--json e --barra non vanno insieme"_s);
    row("--barra and --mese", {u"--mese"_s, u"--barra"_s}, u"--mese e --barra non vanno insieme"_s);
    row("--segui alone", {u"--segui"_s}, followWhat);
    row("--segui with --mese", {u"--segui"_s, u"--mese"_s}, followWhat);
    row("--segui with a date", {u"--segui"_s, u"2005-04-02"_s}, followWhat);
    row("--segui twice", {u"--barra"_s, u"--segui"_s, u"--segui"_s}, u"l'opzione '--segui' va data una volta sola"_s);
    row("--barra --segui with a date", {u"--barra"_s, u"--segui"_s, u"2005-04-02"_s}, u"--segui segue la data di oggi"_s);
    row("--json --segui, a bad date", {u"--json"_s, u"--segui"_s, u"2005-02-30"_s}, u"--segui segue la data di oggi"_s);
    row("--barra --segui --json", {u"--barra"_s, u"--segui"_s, u"--json"_s}, u"--json e --barra non vanno insieme"_s);
    row("--anno: year 0", {u"--anno"_s, u"0"_s}, u"anno non valido '0': l'anno va da 0001 a 9999"_s);
    row("--anno: year 0000", {u"--anno"_s, u"0000"_s}, year);
    row("--anno: two digits", {u"--anno"_s, u"26"_s}, year);
    row("--anno: a month", {u"--anno"_s, u"2026-04"_s}, u"anno non valido '2026-04': la forma è AAAA"_s);
    row("--anno: two years", {u"--anno"_s, u"2026"_s, u"2027"_s}, u"un anno solo"_s);
    row("--anno twice", {u"--anno"_s, u"2026"_s, u"--anno"_s}, u"l'opzione '--anno' va data una volta sola"_s);
    row("--ics: year 10000", {u"--ics"_s, u"10000"_s}, u"anno non valido '10000': l'anno va da 0001 a 9999"_s);
    row("--ics: a date", {u"--ics"_s, u"2026-01-01"_s}, u"la forma è AAAA"_s);
    row("--ics twice", {u"--ics"_s, u"--ics"_s}, u"l'opzione '--ics' va data una volta sola"_s);
    row("--anno and --ics", {u"--ics"_s, u"2026"_s, u"--anno"_s}, u"--anno e --ics non vanno insieme"_s);
    row("--mese and --anno", {u"--anno"_s, u"--mese"_s}, u"--mese e --anno non vanno insieme"_s);
    row("--json and --ics", {u"--json"_s, u"--ics"_s}, u"--json e --ics non vanno insieme"_s);
    row("--ics: value joined", {u"--ics=2026"_s}, u"le opzioni non prendono valori"_s);
    row("--ics: a span reversed", {u"--ics"_s, u"2030-2026"_s}, u"anni non validi '2030-2026': il primo anno viene dopo l'ultimo"_s);
    row("--ics: a span from 0000", {u"--ics"_s, u"0000-2026"_s}, u"anni non validi '0000-2026': l'anno va da 0001 a 9999"_s);
    row("--ics: a span to 10000", {u"--ics"_s, u"2026-10000"_s}, u"l'anno va da 0001 a 9999"_s);
    row("--ics: a span of two digits", {u"--ics"_s, u"2026-30"_s}, u"l'anno va da 0001 a 9999"_s);
    row("--ics: 101 years", {u"--ics"_s, u"1950-2050"_s}, u"anni non validi '1950-2050': al più 100 anni alla volta"_s);
    row("--ics: a span with no end", {u"--ics"_s, u"2026-"_s}, u"anni non validi '2026-': la forma è AAAA-AAAA"_s);
    row("--ics: three years", {u"--ics"_s, u"2026-2027-2028"_s}, u"la forma è AAAA o AAAA-AAAA"_s);
    row("--ics: two spans", {u"--ics"_s, u"2026-2027"_s, u"2028-2029"_s}, u"un anno o un intervallo solo, non 2"_s);
}

// Status 2, nothing on standard output and one line on standard error that
// names the program and says what is wrong.
void TestOrvendaInfo::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);

    const Outcome run = runInfo(arguments);
    QCOMPARE(run.status, 2);   // as the manual page says
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(u"orvenda-info: "_s), qPrintable(run.err));
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    QCOMPARE(run.err.count(u'\n'), 1);
    QVERIFY(run.err.endsWith(u'\n'));
}

void TestOrvendaInfo::errorLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    QTest::newRow("a control character shown as '?'") << QStringList{u"2005-04-02\u0001x"_s}
        << u"orvenda-info: data non valida '2005-04-02?x': la forma è AAAA-MM-GG\n"_s;
    QTest::newRow("a line break shown as '?'") << QStringList{u"--mese"_s, u"2026\n04"_s}
        << u"orvenda-info: mese non valido '2026?04': la forma è AAAA-MM\n"_s;
    // Characters that a terminal or a log reader takes for a line end
    // (Unicode's line and paragraph separators, NEL), each shown as '?'.
    QTest::newRow("a line separator shown as '?'") << QStringList{u"2005-04-02\u2028x"_s}
        << u"orvenda-info: data non valida '2005-04-02?x': la forma è AAAA-MM-GG\n"_s;
    QTest::newRow("a paragraph separator shown as '?'") << QStringList{u"--mese"_s, u"2026\u202904"_s}
        << u"orvenda-info: mese non valido '2026?04': la forma è AAAA-MM\n"_s;
    QTest::newRow("a next-line control shown as '?'") << QStringList{u"--anno"_s, u"20\u008526"_s}
        << u"orvenda-info: anno non valido '20?26': la forma è AAAA\n"_s;
    QTest::newRow("two dates counted") << QStringList{u"2005-04-02"_s, u"2005"_s}
        << u"orvenda-info: una data sola, non 2 (vedi orvenda-info --help)\n"_s;
    QTest::newRow("three months counted") << QStringList{u"--mese"_s, u"2026-01"_s, u"2026-02"_s, u"2026-03"_s}
        << u"orvenda-info: un mese solo, non 3 (vedi orvenda-info --help)\n"_s;
}

// The error line, every character of it.
void TestOrvendaInfo::errorLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);

    const Outcome run = runInfo(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, line);
}

void TestOrvendaInfo::monthSheet_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("rows");

    for (const QString &locale : {u"it_IT"_s, u"de_DE"_s, u"ar_EG"_s}) {
        const auto row = [&locale](const char *name, const QString &month, int rows) {
            QTest::addRow("%s, %s", qPrintable(locale), name) << locale << month << rows;
        };
        row("four rows", u"2027-02"_s, 4);
        row("five rows, Easter", u"2026-04"_s, 5);
        row("six rows", u"2026-08"_s, 6);
        row("two full moons", u"2026-05"_s, 5);
        row("January of the year 1", u"0001-01"_s, 5);
        row("December of the year 9999", u"9999-12"_s, 5);
    }
}

// The built program's sheet: a title, the heading, the weeks, a blank line
// and the notes; each day's number ends on the terminal column where its
// weekday's name ends.
void TestOrvendaInfo::monthSheet()
{
    QFETCH(QString, locale);
    QFETCH(QString, month);
    QFETCH(int, rows);

    const Outcome run = runInfo({u"--mese"_s, month}, locale);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QVERIFY(run.out.endsWith(u'\n'));
    const QStringList lines = run.out.chopped(1).split(u'\n');
    const QDate first = QDate::fromString(month + u"-01"_s, u"yyyy-MM-dd"_s);
    const QLocale names(locale);
    QCOMPARE(lines[0].trimmed(), names.standaloneMonthName(first.month()) + u' ' + QString::number(first.year()));
    QCOMPARE(lines[2 + rows], QString());
    QVERIFY(!lines[2 + rows + 1].isEmpty());
    QVERIFY(!run.out.contains(u'\x1b'));

    std::array<int, 7> ends{};
    qsizetype from = 0;
    for (int column = 0; column < 7; ++column)
        ends[std::size_t(column)] = TerminalColumns::endOf(lines[1], names.dayName(column + 1, QLocale::ShortFormat), from);
    int day = 1;
    for (int row = 0; row < rows; ++row) {
        const QString &line = lines[2 + row];
        qsizetype at = 0;
        const int week = line.left(2).trimmed().toInt();
        QVERIFY(week >= 1 && week <= 52);
        QCOMPARE(TerminalColumns::endOf(line, QString::number(week), at), 2);
        for (const int start = day; day <= first.daysInMonth(); ++day) {
            const QDate date = first.addDays(day - 1);
            if (day > start && date.dayOfWeek() == 1)
                break;
            QCOMPARE(TerminalColumns::endOf(line, QString::number(day), at), ends[std::size_t(date.dayOfWeek() - 1)]);
        }
    }
    QCOMPARE(day, first.daysInMonth() + 1);

    const QString full = u"Luna piena: "_s;
    if (month == u"2026-05"_s)
        QCOMPARE(lines.filter(full).size(), 2);
    if (month == u"2026-04"_s) {
        QVERIFY(lines[2].endsWith(u" 5*"_s));
        QCOMPARE(lines.filter(u"* S.Pasqua: 5 "_s).size(), 1);
    } else {
        QVERIFY(!run.out.contains(u'*'));
    }
}

void TestOrvendaInfo::todayMarked_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("reverse");

    QTest::newRow("a pipe") << QStringList{} << false << false;
    QTest::newRow("a pipe, NO_COLOR") << QStringList{u"NO_COLOR=1"_s} << false << false;
    QTest::newRow("a terminal") << QStringList{} << true << true;
    QTest::newRow("a terminal, NO_COLOR") << QStringList{u"NO_COLOR=1"_s} << true << false;
    QTest::newRow("a terminal, NO_COLOR empty") << QStringList{u"NO_COLOR="_s} << true << true;
}

// This month by default, today in reverse video on a terminal and in
// brackets elsewhere; the other days plain.
void TestOrvendaInfo::todayMarked()
{
    QFETCH(QStringList, environment);
    QFETCH(bool, terminal);
    QFETCH(bool, reverse);

    if (terminal && QStandardPaths::findExecutable(u"script"_s).isEmpty())
        QSKIP("script(1) makes the terminal");
    const QDate today = QDate::currentDate();
    const Outcome run = runInfo({u"--mese"_s}, u"it_IT"_s, environment, terminal);
    QCOMPARE(QDate::currentDate(), today);   // not across midnight
    QCOMPARE(run.status, 0);
    const QString out = QString(run.out).remove(u'\r');
    QVERIFY2(out.startsWith(QString(u' ')) && out.section(u'\n', 0, 0).trimmed()
                 == kItalian.standaloneMonthName(today.month()) + u' ' + QString::number(today.year()),
             qPrintable(out));
    const QString day = QString::number(today.day());
    const QString marked = reverse ? u"\x1b[7m"_s + day + u"\x1b[27m"_s : u'[' + day + u']';
    QCOMPARE(out.count(marked), 1);
    QCOMPARE(out.count(u'['), reverse ? 2 : 1);   // the two escapes' own, or the mark's
    QCOMPARE(out.count(u'\x1b'), reverse ? 2 : 0);
}

void TestOrvendaInfo::json_data()
{
    QTest::addColumn<QString>("date");

    for (const char *date : {"2005-04-02", "2004-02-29", "2000-01-01", "1999-01-01", "2004-12-27", "1900-03-01",
                             "0001-01-01", "9999-12-31", "1999-02-15", "2026-05-31"})
        QTest::newRow(date) << QString::fromLatin1(date);
}

// The JSON parsed back, field by field against the default output of the
// same date.
void TestOrvendaInfo::json()
{
    QFETCH(QString, date);

    const Outcome run = runInfo({u"--json"_s, date});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out.count(u'\n'), 1);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isObject());
    const QJsonObject o = document.object();
    QCOMPARE(o.keys(), (QStringList{u"caption"_s, u"date"_s, u"easter"_s, u"holiday"_s, u"illuminated"_s, u"leap"_s,
                                    u"longDate"_s, u"nextQuarter"_s, u"phase"_s, u"phaseName"_s, u"week"_s}));

    const Outcome plain = runInfo({date});
    QCOMPARE(plain.status, 0);
    const QStringList lines = plain.out.split(u'\n');
    QCOMPARE(o[u"date"_s].toString(), date);
    QCOMPARE(o[u"caption"_s].toString(), lines[0]);
    QCOMPARE(o[u"longDate"_s].toString(), lines[1]);
    QVERIFY(o[u"week"_s].isDouble());
    QCOMPARE(u"Settimana Nr:.. %1 dell'anno %2"_s.arg(o[u"week"_s].toInt()).arg(date.left(4).toInt()), lines[0]);
    const QDate easter = QDate::fromString(lines[2].section(u' ', -1), u"dd/MM/yyyy"_s);
    QCOMPARE(o[u"easter"_s].toString(), iso(easter));
    QVERIFY(o[u"leap"_s].isBool());
    QCOMPARE(o[u"leap"_s].toBool(), !lines[4].contains(u"non"_s));
    QVERIFY(o[u"phase"_s].isDouble());
    const double phase = o[u"phase"_s].toDouble();
    QCOMPARE(u"phase="_s + QString::number(phase, 'f', 12), lines[5]);

    static const QStringList names{u"Luna nuova"_s,   u"Luna crescente"_s,  u"Primo quarto"_s,  u"Gibbosa crescente"_s,
                                   u"Luna piena"_s,   u"Gibbosa calante"_s, u"Ultimo quarto"_s, u"Luna calante"_s};
    QCOMPARE(o[u"phaseName"_s].toString(), names[int(std::floor(phase / (M_PI / 4) + 0.5)) % 8]);

    // Lit share: about (1 - cos p) / 2, the disc's columns aside.
    const double lit = o[u"illuminated"_s].toDouble(-1);
    QVERIFY(lit >= 0 && lit <= 1);
    QVERIFY2(std::abs(lit - (1 - std::cos(phase)) / 2) < 0.03, qPrintable(QString::number(lit)));
    QCOMPARE(std::round(lit * 10000) / 10000, lit);
}

// The built program's status-bar line: one line of JSON in the fields that
// waybar reads, Easter Sunday's class among them.
void TestOrvendaInfo::barLine()
{
    const Outcome run = runInfo({u"--barra"_s, u"2026-04-05"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out.count(u'\n'), 1);
    QJsonParseError error{};
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(o.keys(), (QStringList{u"alt"_s, u"class"_s, u"percentage"_s, u"text"_s, u"tooltip"_s}));
    QCOMPARE(o[u"text"_s].toString(), u"dom 5 apr · sett. 14"_s);
    QCOMPARE(o[u"class"_s].toString(), u"pasqua"_s);
    QVERIFY(o[u"tooltip"_s].toString().contains(u"<b>5</b>*"_s));
}

void TestOrvendaInfo::jsonHolidayAndQuarter_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QJsonValue>("holiday");

    QTest::newRow("an ordinary day") << u"2026-12-16"_s << QJsonValue(QJsonValue::Null);
    QTest::newRow("Christmas") << u"2026-12-25"_s << QJsonValue(u"Natale"_s);
    QTest::newRow("25 April 1949, before the law") << u"1949-04-25"_s << QJsonValue(QJsonValue::Null);
    QTest::newRow("17 March 2011") << u"2011-03-17"_s << QJsonValue(u"150° anniversario dell'Unità d'Italia"_s);
    QTest::newRow("a night whose midnight summer time skips") << u"1917-04-01"_s << QJsonValue(QJsonValue::Null);
    QTest::newRow("the last day, no quarter after it") << u"9999-12-31"_s << QJsonValue(QJsonValue::Null);
}

// "holiday" by name or null; "nextQuarter" the first quarter from the
// date's local midnight in Rome, in ISO 8601 with the offset, the same day
// and minute that --mese prints for it.
void TestOrvendaInfo::jsonHolidayAndQuarter()
{
    QFETCH(QString, date);
    QFETCH(QJsonValue, holiday);

    const QStringList rome{u"TZ=Europe/Rome"_s};
    const Outcome run = runInfo({u"--json"_s, date}, u"it_IT"_s, rome);
    QCOMPARE(run.status, 0);
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(o[u"holiday"_s], holiday);

    if (date == u"9999-12-31"_s) {   // the next quarter is in the year 10000
        QCOMPARE(o[u"nextQuarter"_s], QJsonValue(QJsonValue::Null));
        return;
    }
    const QJsonObject next = o[u"nextQuarter"_s].toObject();
    QCOMPARE(next.keys(), (QStringList{u"at"_s, u"name"_s}));
    const QString name = next[u"name"_s].toString();
    QVERIFY2((QStringList{u"Luna nuova"_s, u"Primo quarto"_s, u"Luna piena"_s, u"Ultimo quarto"_s}).contains(name),
             qPrintable(name));
    const QString text = next[u"at"_s].toString();
    QVERIFY2(QRegularExpression(u"^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:00[+-][0-9]{2}:[0-9]{2}$"_s).match(text).hasMatch(),
             qPrintable(text));
    const QDateTime at = QDateTime::fromString(text, Qt::ISODate);
    const QDate day = QDate::fromString(date, Qt::ISODate);
    const QTimeZone zone("Europe/Rome");
    QVERIFY(at >= day.startOfDay(zone));
    QVERIFY(at < day.addDays(8).startOfDay(zone));
    QCOMPARE(at.offsetFromUtc(), zone.offsetFromUtc(at));

    // The same quarter in the month sheet of its local day.
    const QDateTime local = at.toTimeZone(zone);
    const Outcome sheet = runInfo({u"--mese"_s, local.toString(u"yyyy-MM"_s)}, u"it_IT"_s, rome);
    const QString line = u"%1: %2 %3, ore %4"_s.arg(name).arg(local.date().day())
                             .arg(kItalian.monthName(local.date().month()), local.toString(u"HH:mm"_s));
    QVERIFY2(sheet.out.split(u'\n').contains(line), qPrintable(line));
}

void TestOrvendaInfo::yearSheet_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("holidays");

    QTest::newRow("2026") << u"2026"_s << 12;
    QTest::newRow("1949, from June") << u"1949"_s << 9;
    QTest::newRow("1980") << u"1980"_s << 11;   // with the two first Sundays
    QTest::newRow("the year 1") << u"0001"_s << 0;
    QTest::newRow("9999") << u"9999"_s << 12;
}

// The year three months across within 80 columns in Italian, every month
// with its weeks, each holiday marked once in the grid and named once
// below, Easter marked and named.
void TestOrvendaInfo::yearSheet()
{
    QFETCH(QString, year);
    QFETCH(int, holidays);

    const Outcome run = runInfo({u"--anno"_s, year});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QVERIFY(!run.out.contains(u'\x1b'));
    const QStringList lines = run.out.chopped(1).split(u'\n');
    for (const QString &line : lines)
        QVERIFY2(TerminalColumns::of(line) <= 80, qPrintable(line));
    QCOMPARE(lines[0].trimmed(), QString::number(year.toInt()));
    const qsizetype notes = lines.lastIndexOf(QString()) + 1;
    for (int month = 1; month <= 12; ++month)
        QCOMPARE(lines.mid(0, notes).filter(kItalian.standaloneMonthName(month)).size(), 1);
    const QString grid = lines.mid(0, notes).join(u'\n');
    const QStringList named = lines.mid(notes).filter(QRegularExpression(u"^[0-9]+ [a-z]+: "_s));
    QCOMPARE(named.size(), holidays);
    QCOMPARE(grid.count(u'*'), 1);
    QCOMPARE(lines.mid(notes).filter(u"* S.Pasqua: "_s).size(), 1);
    // Two feasts on one day (none of these years has one) would share a mark.
    QCOMPARE(grid.count(u'+'), holidays);
}

// The export as text: CRLF line ends, no line longer than 75 octets, the
// same bytes from run to run; the reading by calendar programs is the e2e
// test's.
void TestOrvendaInfo::iCalendar()
{
    const QStringList rome{u"TZ=Europe/Rome"_s};
    const Outcome first = runInfo({u"--ics"_s, u"2026"_s}, u"it_IT"_s, rome);
    QCOMPARE(first.status, 0);
    QCOMPARE(first.err, QString());
    QCOMPARE(runInfo({u"--ics"_s, u"2026"_s}, u"it_IT"_s, rome).out, first.out);
    const QByteArray bytes = first.out.toUtf8();
    QVERIFY(bytes.startsWith("BEGIN:VCALENDAR\r\n"));
    QVERIFY(bytes.endsWith("END:VCALENDAR\r\n"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    for (const QByteArray &line : bytes.split('\n'))
        QVERIFY2(line.size() <= 76, line.constData());   // 75 and the CR
    QCOMPARE(bytes.count("CATEGORIES:Festa nazionale\r\n"), 12);
    QCOMPARE(bytes.count("CATEGORIES:Pasqua\r\n"), 1);
    QVERIFY(bytes.count("CATEGORIES:Luna\r\n") >= 48);
    QCOMPARE(bytes.count("BEGIN:VEVENT"), bytes.count("UID:"));
    QCOMPARE(bytes.count("BEGIN:VEVENT"), bytes.count("DTSTAMP:"));

    // A span in one object, up to a hundred years of them.
    const Outcome span = runInfo({u"--ics"_s, u"2026-2030"_s}, u"it_IT"_s, rome);
    QCOMPARE(span.status, 0);
    QCOMPARE(span.out.count(u"BEGIN:VCALENDAR"_s), 1);
    QCOMPARE(span.out.count(u"CATEGORIES:Pasqua\r\n"_s), 5);
    const Outcome century = runInfo({u"--ics"_s, u"1950-2049"_s}, u"it_IT"_s, rome);
    QCOMPARE(century.status, 0);
    QCOMPARE(century.out.count(u"CATEGORIES:Pasqua\r\n"_s), 100);
}

QTEST_MAIN(TestOrvendaInfo)
#include "tst_orvendainfo.moc"
