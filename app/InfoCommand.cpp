#include "InfoCommand.h"

#include "DisplayTexts.h"
#include "MoonPhase.h"
#include "dates/DateForms.h"
#include "dates/SystemClock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

#include <charconv>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kProgram = u"orvenda-info"_s;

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
           "\n"
           "Scrive, una per riga, le indicazioni che la finestra di Orvenda mostra\n"
           "per DATA: la settimana nel titolo, la data estesa, la S.Pasqua, l'anno\n"
           "bisestile e, dopo \"phase=\", la fase lunare a mezzanotte in radianti.\n"
           "DATA si scrive AAAA-MM-GG, negli anni da 1 a 9999; senza, vale oggi.\n"
           "Date e nomi seguono la lingua dell'ambiente (LANG, LC_ALL).\n"
           "\n"
           "Opzioni:\n"
           "  -h, --help     mostra questo aiuto\n"
           "  -v, --version  mostra la versione\n"
           "\n"
           "Esce con 0, o con 2 per un argomento sbagliato.\n"_s;
}

} // namespace

namespace InfoCommand {

std::variant<TDateValue, QString> readDate(const QString &text)
{
    // Digits beyond four in the year are read only to say which rule failed.
    static const QRegularExpression shape(u"^([0-9]+)-([0-9]{2})-([0-9]{2})$"_s);
    const QRegularExpressionMatch parts = shape.match(text);
    if (!parts.hasMatch())
        return u"data non valida %1: la forma è AAAA-MM-GG"_s.arg(quoted(text));
    const int year = parts.captured(1).size() == 4 ? parts.captured(1).toInt() : 0;
    if (year < 1)
        return u"data non valida %1: l'anno va da 0001 a 9999"_s.arg(quoted(text));
    const int month = parts.captured(2).toInt();
    const int day = parts.captured(3).toInt();
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return u"data non valida %1: questo giorno non esiste"_s.arg(quoted(text));
    return encodeDate(year, month, day);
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

int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const auto fail = [&err](const QString &message) {
        err << kProgram << u": "_s << message << u'\n';
        err.flush();
        return kUsageError;
    };

    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(QStringList{u"v"_s, u"version"_s});
    parser.addOption(help);
    parser.addOption(version);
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

    const QStringList dates = parser.positionalArguments();
    if (dates.size() > 1)
        return fail(u"una data sola, non %1 (vedi orvenda-info --help)"_s.arg(dates.size()));
    auto date = static_cast<TDateValue>(wholeDays(SystemClock::now()));
    if (!dates.isEmpty()) {
        const std::variant<TDateValue, QString> read = readDate(dates.first());
        if (const QString *why = std::get_if<QString>(&read))
            return fail(*why);
        date = std::get<TDateValue>(read);
    }
    for (const QString &line : report(date))
        out << line << u'\n';
    out.flush();
    return 0;
}

} // namespace InfoCommand
