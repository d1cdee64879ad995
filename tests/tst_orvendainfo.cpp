/*
 * Checks one six-line date report from three sides: the text from InfoCommand::report against the
 * labels of a live main window, InfoCommand::run writing into string streams, and the built
 * program run as a child process. The in-process tests share global state, namely the SystemClock
 * source, the current DateForms locale and the two global form pointers, so they set it before
 * use. The child process sees none of this. It gets its locale from environment variables and its
 * date from the command line, and no child test depends on today's date.
 */
#include "dates/DateForms.h"
#include "dates/DateValue.h"
#include "InfoCommand.h"
#include "dates/SystemClock.h"
#include "application/TApplication.h"
#include "controls/TCalendar.h"
#include "TClockForm.h"
#include "TMainForm.h"
#include "controls/TMemo.h"
#include "TMoon.h"
#include "controls/TPanel.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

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

// A default-constructed value, with status -1, stands for a run that did not start or did not end
// normally. The tests expect 0 or InfoCommand::kUsageError and compare the status first, so such a
// run fails there before its empty texts are looked at.
struct Outcome
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the built program in an Italian environment and waits for its end.
Outcome runInfo(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE can outrank LC_ALL in the choice of message language, so a value left over from the
    // caller's shell could change the expected Italian texts.
    for (const QString &name : {u"LANGUAGE"_s, u"LC_TIME"_s, u"LC_MESSAGES"_s})
        environment.remove(name);
    environment.insert(u"LANG"_s, u"it_IT.UTF-8"_s);
    environment.insert(u"LC_ALL"_s, u"it_IT.UTF-8"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("ORVENDA_INFO"), arguments);
    // Ends the child's standard input at once, so a read from it would meet end of file instead of
    // waiting.
    process.closeWriteChannel();
    // The -1 turns off QProcess's own timeout. A program that cannot be started makes
    // waitForFinished return false, and a crash shows up in exitStatus; both give the default
    // Outcome.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Pads the year to four digits, as the command line requires: year 1 becomes 0001-01-01.
QString iso(QDate date)
{
    return date.toString(u"yyyy-MM-dd"_s);
}

} // namespace

// orvenda-info: in this process against the main window itself, and as the
// built program over good and bad command lines.
class TestOrvendaInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // QtTest pairs a test with the slot of the same name plus _data and runs it once per row, so
    // the two must be renamed together.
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
};

void TestOrvendaInfo::initTestCase()
{
    // Fixes "now" for code in this process only. The time is deliberately not midnight:
    // todayWithoutADate expects the same text as the bare date 2005-04-02, so the hour must not
    // leak into the phase.
    SystemClock::setNowSource([] { return combineDateTime(encodeDate(2005, 4, 2), encodeTime(15, 20, 49, 0)); });
    SystemClock::setPauseSink([](int) {});
    const QString program = qEnvironmentVariable("ORVENDA_INFO");
    // An unset variable gives an empty path, which is not executable. A failure here makes QtTest
    // skip all the test functions.
    QVERIFY2(QFileInfo(program).isExecutable(),
             qPrintable(u"ORVENDA_INFO names no program ('%1'): build the orvenda-info target first"_s.arg(program)));
}

void TestOrvendaInfo::cleanupTestCase()
{
    SystemClock::setNowSource({});
    SystemClock::setPauseSink({});
    DateForms::setCurrent(QLocale::system());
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

    // Set before either form exists, so text made during construction can already follow the row's
    // locale.
    DateForms::setCurrent(locale);
    ClockForm = new TClockForm();
    auto form = std::make_unique<TMainForm>();
    MainForm = form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const TDateValue day = encodeDate(date.year(), date.month(), date.day());
    // Only the calendar is moved; the caption, panel, memos and moon read below must follow from
    // that change alone.
    form->Calendar1->setGridDate(day);

    // The order is that of the report: week, long date, Easter, two leap-year lines, phase.
    // QString::number ignores the locale, so the phase has a decimal point in German and Italian
    // too.
    const QStringList shown{
        form->caption(),
        form->Panel1->caption(),
        form->Memo1->lines().value(0),
        form->Memo2->lines().value(0),
        form->Memo2->lines().value(1),
        u"phase="_s + QString::number(double(form->Moon1->Phase()), 'f', 12),
    };
    // value() returns an empty string for a missing index and says nothing of extra lines, so the
    // sizes are checked separately.
    QCOMPARE(form->Memo1->lines().size(), 1);
    QCOMPARE(form->Memo2->lines().size(), 2);
    QCOMPARE(form->Moon1->MoonDisplayType(), mdtUseCustomTime);
    QCOMPARE(InfoCommand::report(day), shown);

    // The global pointer is cleared before the window is destroyed, so nothing can reach a dying
    // form through it; ClockForm outlives the main form.
    MainForm = nullptr;
    form.reset();
    delete ClockForm;
    ClockForm = nullptr;
    TApplication::setMainForm(nullptr);
}

void TestOrvendaInfo::todayWithoutADate()
{
    DateForms::setCurrent(kItalian);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // The list starts with the program name, as argv does, so this is a call with no arguments.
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
    // The two blanks before "è" belong to the expected text; common years read "non è" with single
    // blanks.
    QTest::newRow("leap day 2004") << QStringList{u"2004-02-29"_s}
                                   << u"Settimana Nr:.. 9 dell'anno 2004\n"
                                      "domenica 29 febbraio 2004\n"
                                      "  La S.Pasqua del 2004 ricorre il giorno .... 11/04/2004\n"
                                      " Calcolo dell' anno bisestile :  \n"
                                      "Il 2004  è bisestile\n"
                                      "phase=1.878093722437\n"_s;
    // ISO 8601 puts this day in week 52 of 1999, yet week 1 of 2000 is expected, so
    // QDate::weekNumber would not reproduce these rows.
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
    // The split leaves an empty seventh item after the last line break. A wrong count returns
    // here, before the indexing below.
    QCOMPARE(lines.size(), 7);   // six lines, each ended
    // The year is printed without padding: the argument 0001-01-01 must give "dell'anno 1".
    QVERIFY(lines[0].endsWith(u" dell'anno %1"_s.arg(date.year())));
    QCOMPARE(lines[1], kItalian.toString(date, QLocale::LongFormat));
    QVERIFY(lines[2].startsWith(u"  La S.Pasqua del %1 ricorre il giorno .... "_s.arg(date.year())));
    // Accepts 0.000000000000 to 6.999999999999, and rejects a minus sign, a decimal comma or a
    // different number of decimals.
    static const QRegularExpression phase(u"^phase=[0-6]\\.[0-9]{12}$"_s);
    QVERIFY2(phase.match(lines[5]).hasMatch(), qPrintable(lines[5]));
    QVERIFY(lines[6].isEmpty());
}

void TestOrvendaInfo::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("pattern");

    // A dot does not match a line break, so the usage line must be followed by at least one more
    // line, each of them ended.
    const QString help = u"^Uso: orvenda-info \\[DATA\\]\n(.*\n)+$"_s;
    const QString version = u"^orvenda-info [0-9]+\\.[0-9]+\\.[0-9]+\n$"_s;
    QTest::newRow("--help") << QStringList{u"--help"_s} << help;
    QTest::newRow("-h") << QStringList{u"-h"_s} << help;
    // Help wins over a bad date, which alone would give status 2; an unknown option, however, wins
    // over help, as a row of badInput_data shows.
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

    // These are fragments, since badInput only looks for the reason somewhere in the message.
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
    // An empty argument is still an argument: it must be refused, not taken as a request for
    // today.
    row("empty argument", {QString()}, shape);
    // QChar::isDigit accepts these characters, so the program has to test for ASCII digits.
    row("Arabic-Indic digits", {u"٢٠٠٥-٠٤-٠٢"_s}, shape);
    // The error must stay on one line, so a message that quotes this argument cannot print its
    // line break as it is.
    row("line break inside", {u"2005-04-02\nx"_s}, shape);
    row("30 February", {u"2005-02-30"_s}, noDay);
    row("29 February of a common year", {u"2005-02-29"_s}, noDay);
    row("31 April", {u"2005-04-31"_s}, noDay);
    row("month 13", {u"2005-13-01"_s}, noDay);
    row("month 0", {u"2005-00-10"_s}, noDay);
    row("day 0", {u"2005-01-00"_s}, noDay);
    row("year 0", {u"0000-01-01"_s}, year);
    // A year with too many or too few digits gets the year message, not the shape message, while a
    // one-digit month or day counts as a wrong shape.
    row("year 10000", {u"10000-01-01"_s}, year);
    row("three-digit year", {u"999-01-01"_s}, year);
    row("two dates", {u"2005-04-02"_s, u"2005-04-03"_s}, u"una data sola"_s);
    row("unknown long option", {u"--foo"_s}, u"opzione sconosciuta '--foo'"_s);
    row("unknown short option", {u"-x"_s}, u"opzione sconosciuta '-x'"_s);
    // A single dash starts a cluster of short options, so the text is read as -2, -0 and so on,
    // and the first unknown one is reported.
    row("negative year reads as options", {u"-2005-04-02"_s}, u"opzione sconosciuta '-2'"_s);
    row("unknown option beside --help", {u"--help"_s, u"--foo"_s}, u"opzione sconosciuta '--foo'"_s);
    row("value given to --help", {u"--help=yes"_s}, u"le opzioni non prendono valori"_s);
}

// Status 2, nothing on standard output and one line on standard error that
// names the program and says what is wrong.
void TestOrvendaInfo::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);

    const Outcome run = runInfo(arguments);
    QCOMPARE(run.status, InfoCommand::kUsageError);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(u"orvenda-info: "_s), qPrintable(run.err));
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    // Together with the next check this allows exactly one line break, at the very end.
    QCOMPARE(run.err.count(u'\n'), 1);
    QVERIFY(run.err.endsWith(u'\n'));
}

// Creates the application object the forms need and runs the slots. The moc output is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestOrvendaInfo)
#include "tst_orvendainfo.moc"
