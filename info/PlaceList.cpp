// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/PlaceList.h"

#include "info/DisplayWidth.h"
#include "rules/Places.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

struct WeekdayWord
{
    QString code;   // as the table writes it
    QString name;
    bool feminine;  // "la domenica", "il lunedì"
};

const std::array<WeekdayWord, 7> kWeekdays{{
    {u"lun"_s, u"lunedì"_s, false},
    {u"mar"_s, u"martedì"_s, false},
    {u"mer"_s, u"mercoledì"_s, false},
    {u"gio"_s, u"giovedì"_s, false},
    {u"ven"_s, u"venerdì"_s, false},
    {u"sab"_s, u"sabato"_s, false},
    {u"dom"_s, u"domenica"_s, true},
}};

QString monthName(int month)
{
    return QLocale(QLocale::Italian, QLocale::Italy).monthName(month, QLocale::LongFormat);
}

QString ordinal(int n, bool feminine)
{
    static const QStringList masculine{u"primo"_s, u"secondo"_s, u"terzo"_s, u"quarto"_s};
    static const QStringList female{u"prima"_s, u"seconda"_s, u"terza"_s, u"quarta"_s};
    return (feminine ? female : masculine).value(n - 1);
}

// "7 giorni dopo", "il giorno prima": an offset that names no weekday.
QString daysFrom(int offset)
{
    const int size = std::abs(offset);
    const QString days = size == 1 ? u"1 giorno"_s : u"%1 giorni"_s.arg(size);
    return days + (offset > 0 ? u" dopo"_s : u" prima"_s);
}

QString padded(const QString &text, int width)
{
    return text + QString(std::max(0, width - DisplayWidth::of(text)), u' ');
}

} // namespace

namespace PlaceList {

QString dayText(const QString &rule)
{
    static const QRegularExpression fixed(u"^(\\d\\d)-(\\d\\d)$"_s);
    static const QRegularExpression weekday(u"^(\\d\\d) (lun|mar|mer|gio|ven|sab|dom) ([1-4])(?: ([+-]\\d{1,2}))?$"_s);
    static const QRegularExpression easter(u"^pasqua([+-]\\d{1,2})?$"_s);

    if (const QRegularExpressionMatch m = fixed.match(rule); m.hasMatch()) {
        const int month = m.captured(1).toInt();
        const int day = m.captured(2).toInt();
        if (month >= 1 && month <= 12)
            return (day == 1 ? u"1°"_s : QString::number(day)) + u' ' + monthName(month);
    } else if (const QRegularExpressionMatch m = weekday.match(rule); m.hasMatch()) {
        const int month = m.captured(1).toInt();
        const auto found = std::find_if(kWeekdays.begin(), kWeekdays.end(),
                                        [&m](const WeekdayWord &w) { return w.code == m.captured(2); });
        if (month >= 1 && month <= 12) {
            const QString base = ordinal(m.captured(3).toInt(), found->feminine) + u' ' + found->name + u" di "_s
                + monthName(month);
            const int offset = m.captured(4).toInt();
            if (offset == 0)
                return base;
            const QString article = found->feminine ? u"la "_s : u"il "_s;
            if (std::abs(offset) < 7) {
                const WeekdayWord &target = kWeekdays[std::size_t(((found - kWeekdays.begin()) + offset + 7) % 7)];
                return target.name + (offset > 0 ? u" dopo "_s + article : u" prima "_s + (found->feminine ? u"della "_s : u"del "_s))
                    + base;
            }
            return daysFrom(offset) + (offset > 0 ? u" "_s + article : (found->feminine ? u" della "_s : u" del "_s)) + base;
        }
    } else if (const QRegularExpressionMatch m = easter.match(rule); m.hasMatch()) {
        const int offset = m.captured(1).toInt();
        if (offset == 0)
            return u"Pasqua"_s;
        return daysFrom(offset) + (offset > 0 ? u" Pasqua"_s : u" di Pasqua"_s);
    }
    return rule;
}

QStringList lines()
{
    const QStringList heading{u"Luogo"_s, u"Sigla"_s, u"Patrono"_s, u"Festa"_s};
    std::vector<QStringList> rows{heading};
    for (const Place &place : Places())
        rows.push_back({place.name, place.province, place.patron, dayText(place.patronRule)});

    std::array<int, 3> widths{};   // the last column is not padded
    for (const QStringList &row : rows) {
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], DisplayWidth::of(row[qsizetype(column)]));
    }
    QStringList out;
    for (const QStringList &row : rows) {
        QString line;
        for (std::size_t column = 0; column < widths.size(); ++column)
            line += padded(row[qsizetype(column)], widths[column]) + u"  "_s;
        out << line + row.last();
    }
    return out;
}

} // namespace PlaceList
