// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatusLine.h"

#include "CalendarRules.h"
#include "InfoCommand.h"
#include "MonthSheet.h"
#include "dates/DateForms.h"

#include <QStringList>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Pango markup escapes what XML escapes in text: &, < and > (and " for
// good measure); an apostrophe needs escaping only inside an attribute.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The sheet of `orvenda-info --mese` with today in bold. The sheet's terminal
// marks for today take no column, so swapping them for tags keeps the
// columns; an escape character never comes from a locale's names, so the
// marks are found again after the escaping.
QString monthMarkup(TDateValue day)
{
    const DateParts d = decodeDate(day);
    const QStringList lines =
        MonthSheet(d.year, d.month).lines(DateForms::current(), d.day, MonthSheet::TodayMark::ReverseVideo);
    QString sheet = escaped(lines.join(u'\n'));
    sheet.replace(u"\x1b[7m"_s, u"<b>"_s).replace(u"\x1b[27m"_s, u"</b>"_s);
    // Trailing blank lines would only make the tool-tip taller.
    while (sheet.endsWith(u'\n'))
        sheet.chop(1);
    return u"<span font_family=\"monospace\">"_s + sheet + u"</span>"_s;
}

} // namespace

StatusLine StatusLine::at(TDateValue moment)
{
    const auto day = static_cast<TDateValue>(wholeDays(moment));
    const DateForms &forms = DateForms::current();
    const DateParts d = decodeDate(day);
    const QJsonObject facts = InfoCommand::facts(day);

    StatusLine line;
    line.text = escaped(u"%1 %2 %3 · sett. %4"_s.arg(forms.shortDayName(dayOfWeek(day) - 1))
                            .arg(d.day)
                            .arg(forms.locale().monthName(d.month, QLocale::ShortFormat))
                            .arg(WeekOfYear(day)));
    line.tooltip = monthMarkup(day);
    if (day == EasterDate(d.year))
        line.cssClass = u"pasqua"_s;
    // The same share as --json's "illuminated", so that the two agree.
    line.percentage = int(std::lround(facts.value(u"illuminated"_s).toDouble() * 100));
    line.alt = facts.value(u"phaseName"_s).toString();   // a key for format-icons, not markup
    return line;
}

QJsonObject StatusLine::json() const
{
    QJsonObject fields{
        {u"text"_s, text},
        {u"tooltip"_s, tooltip},
        {u"percentage"_s, percentage},
        {u"alt"_s, alt},
    };
    if (!cssClass.isEmpty())
        fields.insert(u"class"_s, cssClass);
    return fields;
}
