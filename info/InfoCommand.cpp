// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/InfoCommand.h"

#include "app/DisplayTexts.h"
#include "dates/DateForms.h"
#include "dates/SystemClock.h"
#include "moon/MoonDisc.h"
#include "moon/MoonPhase.h"
#include "rules/CalendarRules.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTextStream>

#include <charconv>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kProgram = u"orvenda-info"_s;

// The moon control of the main window (Moon1) as it is laid out there.
const MoonDisc::Layout kWindowMoon{81, 73, 2, clBlack, clWhite};

// The phase with 12 decimals and a point whatever the locale: QCoreApplication
// has set the C library's locale from the environment, so printf would write
// a comma in Italy.
QString fixed12(long double value)
{
    char digits[64];
    const auto [end, failure] = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, 12);
    return failure == std::errc() ? QString::fromLatin1(digits, end - digits) : QString();
}

// An argument echoed in an error stays on the error's one line.
QString quoted(const QString &argument)
{
    QString shown;
    for (const QChar c : argument)
        shown += c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            ? u'?'
            : c;
    return u'\'' + shown + u'\'';
}

QString helpText()
{
    return u"Uso: orvenda-info [DATA]\n"
           "     orvenda-info --mese [MESE]\n"
           "     orvenda-info --json [DATA]\n"
           "\n"
           "Scrive, una per riga, le indicazioni che la finestra di Orvenda mostra\n"
           "per DATA: la settimana nel titolo, la data estesa, la S.Pasqua, l'anno\n"
           "bisestile e, dopo \"phase=\", la fase lunare a mezzanotte in radianti.\n"
           "DATA si scrive AAAA-MM-GG, negli anni da 1 a 9999; senza, vale oggi.\n"
           "Date e nomi seguono la lingua dell'ambiente (LANG, LC_ALL).\n"
           "\n"
           "Con --mese scrive il calendario di MESE (AAAA-MM; senza, il mese di\n"
           "oggi) come la griglia della finestra, dal lunedì alla domenica: in\n"
           "testa i nomi brevi dei giorni, davanti a ogni riga il numero della\n"
           "settimana come lo mostra il titolo della finestra. Oggi sta tra\n"
           "parentesi quadre, o in video inverso quando l'uscita è un terminale e\n"
           "NO_COLOR è vuota o non impostata; la S.Pasqua porta un \"*\". Sotto,\n"
           "i giorni in cui la luna, a mezzanotte, entra in luna nuova, primo\n"
           "quarto, luna piena o ultimo quarto.\n"
           "\n"
           "Con --json scrive per DATA un oggetto JSON su una riga: date, caption,\n"
           "longDate, week, easter, leap, phase, phaseName (la fase in parole) e\n"
           "illuminated, la parte illuminata del disco lunare come la finestra lo\n"
           "disegna a mezzanotte, da 0 a 1, misurata sulle aree delle figure\n"
           "disegnate (rettangoli ed ellissi ideali, non i pixel).\n"
           "\n"
           "Opzioni:\n"
           "  --mese         il calendario di un mese\n"
           "  --json         i dati di una data in JSON\n"
           "  -h, --help     mostra questo aiuto\n"
           "  -v, --version  mostra la versione\n"
           "\n"
           "Esce con 0, o con 2 per un argomento sbagliato.\n"_s;
}

enum class Precision : std::uint8_t { Day, Month };

// The year, month and (to a day) day of a text of four ASCII digits, a hyphen
// and two digits, then for a day a hyphen and two more; a month reads as its
// first day. Otherwise what is wrong with the text, in words, for the error
// line.
std::variant<DateParts, QString> readParts(const QString &text, Precision precision)
{
    // Digits beyond four in the year are read only to say which rule failed.
    static const QRegularExpression dayShape(u"^([0-9]+)-([0-9]{2})-([0-9]{2})$"_s);
    static const QRegularExpression monthShape(u"^([0-9]+)-([0-9]{2})$"_s);
    const bool toDay = precision == Precision::Day;
    const QString what = (toDay ? u"data non valida %1: "_s : u"mese non valido %1: "_s).arg(quoted(text));
    const QRegularExpressionMatch parts = (toDay ? dayShape : monthShape).match(text);
    if (!parts.hasMatch())
        return what + (toDay ? u"la forma è AAAA-MM-GG"_s : u"la forma è AAAA-MM"_s);
    const int year = parts.captured(1).size() == 4 ? parts.captured(1).toInt() : 0;
    if (year < 1)
        return what + u"l'anno va da 0001 a 9999"_s;
    const int month = parts.captured(2).toInt();
    const int day = toDay ? parts.captured(3).toInt() : 1;
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return what + (toDay ? u"questo giorno non esiste"_s : u"questo mese non esiste"_s);
    return DateParts{year, month, day};
}

QString isoDate(TDateValue date)
{
    const DateParts d = decodeDate(date);
    return QString::asprintf("%04d-%02d-%02d", d.year, d.month, d.day);
}

} // namespace

namespace InfoCommand {

std::variant<TDateValue, QString> readDate(const QString &text)
{
    const std::variant<DateParts, QString> read = readParts(text, Precision::Day);
    if (const DateParts *d = std::get_if<DateParts>(&read))
        return encodeDate(d->year, d->month, d->day);
    return std::get<QString>(read);
}

std::variant<Month, QString> readMonth(const QString &text)
{
    const std::variant<DateParts, QString> read = readParts(text, Precision::Month);
    if (const DateParts *d = std::get_if<DateParts>(&read))
        return Month{d->year, d->month};
    return std::get<QString>(read);
}

// The window's own steps, in its order: the grid's change handler writes the
// caption, Panel1, the moon's custom time (the date-time text of the date,
// which the moon reads back when it paints) and the two text boxes.
QStringList report(TDateValue date)
{
    const DateForms &forms = DateForms::current();
    const int year = decodeDate(date).year;
    const long double phase = MoonPhase::phaseAt(forms.parseDateTime(forms.dateTime(date)));
    return {
        DisplayTexts::weekLine(date),
        forms.longDate(date),
        DisplayTexts::easterLine(year),
        DisplayTexts::leapHeading(),
        DisplayTexts::leapVerdict(year).line,
        u"phase="_s + fixed12(phase),
    };
}

QJsonObject facts(TDateValue date)
{
    const DateForms &forms = DateForms::current();
    const int year = decodeDate(date).year;
    const long double phase = MoonPhase::phaseAt(forms.parseDateTime(forms.dateTime(date)));
    const double lit = MoonDisc::litFraction(kWindowMoon, MoonDisc::reduced(phase));
    return {
        {u"date"_s, isoDate(date)},
        {u"caption"_s, DisplayTexts::weekLine(date)},
        {u"longDate"_s, forms.longDate(date)},
        {u"week"_s, WeekOfYear(date)},
        {u"easter"_s, isoDate(EasterDate(year))},
        {u"leap"_s, IsLeap(std::uint16_t(year))},
        // The double nearest the printed text, which JSON writes back as
        // that text (less any trailing zeros).
        {u"phase"_s, fixed12(phase).toDouble()},
        {u"phaseName"_s, MoonPhase::phaseName(phase)},
        {u"illuminated"_s, std::round(lit * 10000) / 10000},
    };
}

int run(const QStringList &arguments, QTextStream &out, QTextStream &err, MonthSheet::TodayMark mark)
{
    const auto fail = [&err](const QString &message) {
        err << kProgram << u": "_s << message << u'\n';
        err.flush();
        return kUsageError;
    };

    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(QStringList{u"v"_s, u"version"_s});
    const QCommandLineOption month(u"mese"_s);
    const QCommandLineOption json(u"json"_s);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(month);
    parser.addOption(json);
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            // The parser gives the name alone; show it as it would be typed.
            const QString name = parser.unknownOptionNames().first();
            const QString typed = (name.size() == 1 ? u"-"_s : u"--"_s) + name;
            return fail(u"opzione sconosciuta %1 (vedi orvenda-info --help)"_s.arg(quoted(typed)));
        }
        // The one other failure: a value given to an option that takes none.
        return fail(u"le opzioni non prendono valori (vedi orvenda-info --help)"_s);
    }
    if (parser.isSet(help)) {
        out << helpText();
        out.flush();
        return 0;
    }
    if (parser.isSet(version)) {
        out << kProgram << u' ' << QCoreApplication::applicationVersion() << u'\n';
        out.flush();
        return 0;
    }

    for (const QString &name : {u"mese"_s, u"json"_s}) {
        if (parser.optionNames().count(name) > 1)
            return fail(u"l'opzione '--%1' va data una volta sola (vedi orvenda-info --help)"_s.arg(name));
    }
    if (parser.isSet(month) && parser.isSet(json))
        return fail(u"--mese e --json non vanno insieme (vedi orvenda-info --help)"_s);

    const auto today = static_cast<TDateValue>(wholeDays(SystemClock::now()));
    const QStringList given = parser.positionalArguments();
    if (parser.isSet(month)) {
        if (given.size() > 1)
            return fail(u"un mese solo, non %1 (vedi orvenda-info --help)"_s.arg(given.size()));
        const DateParts now = decodeDate(today);
        Month shown{now.year, now.month};
        if (!given.isEmpty()) {
            const std::variant<Month, QString> read = readMonth(given.first());
            if (const QString *why = std::get_if<QString>(&read))
                return fail(*why);
            shown = std::get<Month>(read);
        }
        const bool thisMonth = shown.year == now.year && shown.month == now.month;
        const MonthSheet sheet(shown.year, shown.month);
        for (const QString &line : sheet.lines(DateForms::current(), thisMonth ? now.day : 0, mark))
            out << line << u'\n';
        out.flush();
        return 0;
    }

    if (given.size() > 1)
        return fail(u"una data sola, non %1 (vedi orvenda-info --help)"_s.arg(given.size()));
    auto date = today;
    if (!given.isEmpty()) {
        const std::variant<TDateValue, QString> read = readDate(given.first());
        if (const QString *why = std::get_if<QString>(&read))
            return fail(*why);
        date = std::get<TDateValue>(read);
    }
    if (parser.isSet(json)) {
        out << QString::fromUtf8(QJsonDocument(facts(date)).toJson(QJsonDocument::Compact)) << u'\n';
    } else {
        for (const QString &line : report(date))
            out << line << u'\n';
    }
    out.flush();
    return 0;
}

} // namespace InfoCommand
