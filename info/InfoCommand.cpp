// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/InfoCommand.h"

#include "dates/DateForms.h"
#include "dates/SystemClock.h"
#include "day/DayFacts.h"
#include "info/FactsText.h"
#include "info/Follow.h"
#include "info/ICalendar.h"
#include "info/StatusLine.h"
#include "info/YearSheet.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kProgram = u"orvenda-info"_s;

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
           "     orvenda-info --anno [ANNO]\n"
           "     orvenda-info --json [DATA]\n"
           "     orvenda-info --ics [ANNO]\n"
           "     orvenda-info --barra [DATA]\n"
           "     orvenda-info --barra --segui | --json --segui\n"
           "\n"
           "Scrive, una per riga, le indicazioni che la finestra di Orvenda mostra\n"
           "per DATA: la settimana nel titolo, la data estesa, la S.Pasqua, l'anno\n"
           "bisestile e, dopo \"phase=\", la fase lunare a mezzanotte in radianti.\n"
           "DATA si scrive AAAA-MM-GG, negli anni da 1 a 9999; senza, vale oggi.\n"
           "Date e nomi seguono la lingua dell'ambiente (LANG, LC_ALL).\n"
           "  orvenda-info 2005-04-02\n"
           "\n"
           "Con --mese scrive il calendario di MESE (AAAA-MM; senza, il mese di\n"
           "oggi) come la griglia della finestra, dal lunedì alla domenica: in\n"
           "testa i nomi brevi dei giorni, davanti a ogni riga il numero della\n"
           "settimana come lo mostra il titolo della finestra. Oggi sta tra\n"
           "parentesi quadre, o in video inverso quando l'uscita è un terminale e\n"
           "NO_COLOR è vuota o non impostata; la S.Pasqua porta un \"*\", le feste\n"
           "nazionali un \"+\". Sotto, la S.Pasqua, una riga per festa nazionale\n"
           "(\"25 aprile: Anniversario della Liberazione\") e le fasi principali\n"
           "della luna con data e ora locali (\"Luna piena: 24 dicembre, ore 02:28\").\n"
           "  orvenda-info --mese 2026-04\n"
           "\n"
           "Con --anno scrive tutto ANNO (AAAA; senza, l'anno di oggi), tre mesi per\n"
           "riga, con i numeri delle settimane e gli stessi segni, e sotto la\n"
           "S.Pasqua e le feste nazionali.\n"
           "  orvenda-info --anno 2026\n"
           "\n"
           "Con --json scrive per DATA un oggetto JSON su una riga: date, caption,\n"
           "longDate, week, easter, leap, phase, phaseName (la fase in parole),\n"
           "illuminated, la parte illuminata del disco lunare come la finestra lo\n"
           "disegna a mezzanotte, da 0 a 1, misurata sulle aree delle figure\n"
           "disegnate (rettangoli ed ellissi ideali, non i pixel), holiday, il nome\n"
           "della festa nazionale o null, e nextQuarter, la prima fase principale\n"
           "della luna dalla mezzanotte locale di DATA: {\"name\", \"at\"}, con \"at\"\n"
           "in ISO 8601 con lo scarto dall'ora universale.\n"
           "  orvenda-info --json 2026-12-16\n"
           "\n"
           "Con --ics scrive ANNO (senza, l'anno di oggi) come calendario\n"
           "iCalendar (RFC 5545) da importare in un programma di calendario: le\n"
           "feste nazionali e la Pasqua come giorni interi, le fasi principali della\n"
           "luna all'istante, in ora universale.\n"
           "  orvenda-info --ics 2026 > orvenda-2026.ics\n"
           "\n"
           "Le feste nazionali sono quelle fissate dalle leggi (L. 260/1949 e le\n"
           "successive), ciascuna dal giorno in cui la legge entrò in vigore:\n"
           "prima del 1° giugno 1949 nessun giorno è segnato. Le feste patronali\n"
           "non ci sono. Le fasi della luna seguono Meeus, Astronomical Algorithms,\n"
           "cap. 49, con Delta T di Espenak e Meeus: esatte al minuto circa per gli\n"
           "anni vicini a oggi, meno lontano da oggi (vedi man orvenda-info).\n"
           "L'ora locale segue TZ.\n"
           "\n"
           "Con --barra scrive per DATA la riga JSON che legge il modulo custom di\n"
           "waybar con \"return-type\": \"json\": text (la data breve con la\n"
           "settimana), tooltip (il mese come con --mese, in markup Pango, oggi in\n"
           "grassetto), class (\"festa\" nei giorni festivi, \"pasqua\" a Pasqua),\n"
           "percentage (la parte illuminata della luna, in percento) e alt (la\n"
           "fase in parole).\n"
           "\n"
           "Con --segui, insieme a --barra o a --json e senza DATA, resta in\n"
           "esecuzione: scrive la riga di oggi subito, poi di nuovo a ogni\n"
           "mezzanotte locale e subito dopo che l'orologio di sistema è stato\n"
           "cambiato o il computer esce dalla sospensione; nel frattempo dorme.\n"
           "Segue un nuovo fuso orario dalla riga successiva. Finisce con 0 quando\n"
           "chi legge chiude l'uscita, o con SIGTERM o SIGINT.\n"
           "\n"
           "Opzioni (una sola alla volta, --segui a parte):\n"
           "  --mese         il calendario di un mese\n"
           "  --anno         il calendario di un anno\n"
           "  --json         i dati di una data in JSON\n"
           "  --ics          un anno in formato iCalendar\n"
           "  --barra        la riga per una barra di stato (waybar)\n"
           "  --segui        resta attivo e riscrive la riga a ogni nuovo giorno\n"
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

// The line of --barra for a local moment, or of --json for its day, with its
// line end.
QByteArray jsonLine(bool bar, TDateValue moment)
{
    const QJsonObject line = bar ? StatusLine::at(moment).json()
                                 : InfoCommand::facts(static_cast<TDateValue>(wholeDays(moment)));
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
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

std::variant<int, QString> readYear(const QString &text)
{
    static const QRegularExpression shape(u"^[0-9]+$"_s);
    const QString what = u"anno non valido %1: "_s.arg(quoted(text));
    if (!shape.match(text).hasMatch())
        return what + u"la forma è AAAA"_s;
    const int year = text.size() == 4 ? text.toInt() : 0;
    if (year < 1)
        return what + u"l'anno va da 0001 a 9999"_s;
    return year;
}

std::variant<Month, QString> readMonth(const QString &text)
{
    const std::variant<DateParts, QString> read = readParts(text, Precision::Month);
    if (const DateParts *d = std::get_if<DateParts>(&read))
        return Month{d->year, d->month};
    return std::get<QString>(read);
}

QStringList report(TDateValue date)
{
    return FactsText::report(DayFacts::of(date));
}

QJsonObject facts(TDateValue date)
{
    return FactsText::json(DayFacts::of(date));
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
    const QCommandLineOption year(u"anno"_s);
    const QCommandLineOption ics(u"ics"_s);
    const QCommandLineOption bar(u"barra"_s);
    const QCommandLineOption follow(u"segui"_s);
    parser.addOptions({help, version, month, json, year, ics, bar, follow});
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

    // One of the forms at a time, each given once.
    const QStringList forms{u"mese"_s, u"anno"_s, u"json"_s, u"ics"_s, u"barra"_s};
    for (const QString &name : forms + QStringList{u"segui"_s}) {
        if (parser.optionNames().count(name) > 1)
            return fail(u"l'opzione '--%1' va data una volta sola (vedi orvenda-info --help)"_s.arg(name));
    }
    QStringList chosen;
    for (const QString &name : forms) {
        if (parser.isSet(name))
            chosen << name;
    }
    if (chosen.size() > 1)
        return fail(u"--%1 e --%2 non vanno insieme (vedi orvenda-info --help)"_s.arg(chosen[0], chosen[1]));

    const QStringList given = parser.positionalArguments();
    if (parser.isSet(follow)) {
        if (!parser.isSet(json) && !parser.isSet(bar))
            return fail(u"--segui va con --barra o con --json (vedi orvenda-info --help)"_s);
        if (!given.isEmpty())
            return fail(u"--segui segue la data di oggi e non ne prende una (vedi orvenda-info --help)"_s);
        const bool asBar = parser.isSet(bar);
        // The loop writes to the descriptor itself, to see its reader go away.
        return Follow([asBar](TDateValue now) { return jsonLine(asBar, now); }).run(STDOUT_FILENO);
    }

    const TDateValue moment = SystemClock::now();
    const auto today = static_cast<TDateValue>(wholeDays(moment));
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

    if (parser.isSet(year) || parser.isSet(ics)) {
        if (given.size() > 1)
            return fail(u"un anno solo, non %1 (vedi orvenda-info --help)"_s.arg(given.size()));
        int shown = decodeDate(today).year;
        if (!given.isEmpty()) {
            const std::variant<int, QString> read = readYear(given.first());
            if (const QString *why = std::get_if<QString>(&read))
                return fail(*why);
            shown = std::get<int>(read);
        }
        if (parser.isSet(ics)) {
            out << QString::fromUtf8(ICalendar::yearCalendar(shown));
        } else {
            for (const QString &line : YearSheet(shown).lines(DateForms::current()))
                out << line << u'\n';
        }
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
    if (parser.isSet(json) || parser.isSet(bar)) {
        // Without a date, the bar's next quarter counts from this moment.
        out << QString::fromUtf8(jsonLine(parser.isSet(bar), given.isEmpty() ? moment : date));
    } else {
        for (const QString &line : report(date))
            out << line << u'\n';
    }
    out.flush();
    return 0;
}

} // namespace InfoCommand
