// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/FactsText.h"

#include "day/DisplayTexts.h"

#include <QJsonValue>

#include <charconv>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

// The phase with 12 decimals and a point whatever the locale: QCoreApplication
// has set the C library's locale from the environment, so printf would write
// a comma in Italy.
QString fixed12(long double value)
{
    char digits[64];
    const auto [end, failure] = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, 12);
    return failure == std::errc() ? QString::fromLatin1(digits, end - digits) : QString();
}

QString isoDate(const DateParts &d)
{
    return QString::asprintf("%04d-%02d-%02d", d.year, d.month, d.day);
}

QJsonValue nextQuarter(const DayFacts &facts)
{
    if (!facts.nextQuarter)
        return QJsonValue::Null;
    const QDateTime at = MoonQuarters::shown(facts.nextQuarter->at).toTimeZone(facts.zone);
    // ISO 8601 writes an offset in whole minutes and Qt cuts a finer one
    // short, naming another instant; a zone's local mean time (Rome's
    // +00:49:56 before 1866) is such an offset, so that instant goes in UTC.
    const QDateTime written = at.offsetFromUtc() % 60 == 0 ? at : at.toUTC();
    return QJsonObject{
        {u"name"_s, MoonQuarters::name(facts.nextQuarter->kind)},
        {u"at"_s, written.toString(Qt::ISODate)},
    };
}

} // namespace

namespace FactsText {

QStringList report(const DayFacts &facts)
{
    const int year = facts.parts.year;
    return {
        facts.caption,
        facts.longDate,
        DisplayTexts::easterLine(year),
        DisplayTexts::leapHeading(),
        DisplayTexts::leapVerdict(year).line,
        u"phase="_s + fixed12(facts.phase),
    };
}

QJsonObject json(const DayFacts &facts)
{
    return {
        {u"date"_s, isoDate(facts.parts)},
        {u"caption"_s, facts.caption},
        {u"longDate"_s, facts.longDate},
        {u"week"_s, facts.week},
        {u"easter"_s, isoDate(decodeDate(facts.easter))},
        {u"leap"_s, facts.leap},
        // The double nearest the printed text, which JSON writes back as
        // that text (less any trailing zeros).
        {u"phase"_s, fixed12(facts.phase).toDouble()},
        {u"phaseName"_s, facts.phaseName},
        {u"illuminated"_s, facts.illuminated},
        {u"holiday"_s, facts.holiday.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(facts.holiday)},
        {u"nextQuarter"_s, nextQuarter(facts)},
    };
}

} // namespace FactsText
