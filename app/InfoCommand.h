#pragma once

#include "dates/DateValue.h"

#include <QString>
#include <QStringList>

#include <variant>

class QTextStream;

// orvenda-info: the texts the main window shows for a date, on standard
// output, for scripts and for anyone who wants them without a window.
//
//     orvenda-info [DATE]          DATE as YYYY-MM-DD, today without it
//
// prints, one per line, what the window shows after its grid has moved to
// DATE: the caption, the long date of Panel1, the Easter line of Memo1, the
// two lines of Memo2 (in the update's wording) and "phase=" with the moon's
// phase at midnight of DATE to 12 decimals. Status 0. --help and --version
// print their text, status 0. Any bad argument gets one line on standard
// error, "orvenda-info: ...", and status 2, with nothing on standard output.
namespace InfoCommand {

inline constexpr int kUsageError = 2;

// A date of the years 1 to 9999 read from exactly four ASCII digits, a
// hyphen, two digits, a hyphen and two digits; otherwise what is wrong with
// the text, in words, for the error line.
std::variant<TDateValue, QString> readDate(const QString &text);

// The six lines for a whole-day date of the years 1 to 9999, in the forms of
// DateForms::current().
QStringList report(TDateValue date);

// The whole command: arguments as main() got them, the program's name first.
// Returns the exit status.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace InfoCommand
