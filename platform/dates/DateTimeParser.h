// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dates/DateValue.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

// Reads back a text that QLocale::toString wrote with one date, time or
// date-and-time format. QLocale's own toDate/toTime cannot do it for every
// locale: they miss digits outside the Basic Multilingual Plane (Chakma,
// Adlam) and several AM/PM texts. This reader knows the fields our text forms
// use: d, dd, M, MM, yyyy, h, hh, H, HH, m, mm, s, ss, the AM/PM marker (AP,
// ap, Ap, aP, A, a) and literal text, quoted or not, with QLocale's meaning.
class DateTimeParser
{
public:
    // The format is read as QLocale reads it: 'h' and "hh" count 1 to 12 when
    // the format holds an AM/PM marker, 0 to 23 otherwise.
    DateTimeParser(const QLocale &locale, const QString &format);

    // The whole text as one date-time value, or nothing when the text does not
    // follow the format or names a moment that does not exist (31 February,
    // hour 25, the years 0 and 10000). Numbers are one or two digits, the year
    // always four, in the locale's digits or in ASCII; literals and AM/PM texts
    // match in any letter case, and a run of blanks in either takes any run of
    // one or more blanks. Fields the format lacks are those of 30 December
    // 1899, 00:00:00.
    std::optional<TDateValue> parse(QStringView text) const;

    // True when the format writes a date that reads back unchanged: a numeric
    // day (d, dd), a numeric month (M, MM) and the year as "yyyy", each once,
    // and nothing else but literal text.
    static bool isNumericDate(const QString &format);

    // True when the format writes a time of day to the second that reads back
    // unchanged: an hour, minutes and seconds, each once, at most one AM/PM
    // marker, and nothing else but literal text.
    static bool isClockTime(const QString &format);

private:
    // Unknown stands for a field we cannot read back (a month name, a two-digit
    // year, milliseconds, a time zone) and for an unclosed quote.
    enum class Kind { Text, Day, Month, Year, Hour12, Hour24, Minute, Second, AmPm, Unknown };
    static constexpr int kKinds = int(Kind::Unknown) + 1;

    struct Token
    {
        Kind kind = Kind::Text;
        QString text;      // the literal, for Kind::Text
        int fewest = 0;    // the digits a number takes: 1 or 2, or exactly 4
        int most = 0;
    };

    struct AmPmText
    {
        QString text;
        bool pm = false;
    };

    static std::vector<Token> tokenize(const QString &format);
    static std::array<int, kKinds> fieldCounts(const QString &format);

    std::optional<int> readNumber(QStringView text, qsizetype &pos, int fewest, int most) const;
    std::optional<bool> readAmPm(QStringView text, qsizetype &pos) const;

    std::vector<Token> m_tokens;
    char32_t m_zeroDigit = U'0';
    std::vector<AmPmText> m_amPm;
};
