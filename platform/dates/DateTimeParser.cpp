// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/DateTimeParser.h"

#include <algorithm>

namespace {

// The letters QLocale's formats give a meaning to; every other character is
// written as it stands.
bool isFieldLetter(QChar c)
{
    return QStringView(u"dMyhHmszt").contains(c);
}

// The code point at pos and the UTF-16 units it takes; a lone surrogate stands
// for itself.
char32_t codePointAt(QStringView text, qsizetype pos, qsizetype &units)
{
    const QChar c = text[pos];
    if (c.isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, text[pos + 1]);
    }
    units = 1;
    return c.unicode();
}

// Where the literal ends when it stands at pos in the text, or -1. A run of
// blanks in the literal takes any run of one or more blanks (QLocale writes
// no-break and narrow blanks that a reader may not); the rest may be in any
// letter case.
qsizetype matchLiteral(QStringView text, qsizetype pos, QStringView literal)
{
    qsizetype i = 0;
    while (i < literal.size()) {
        if (literal[i].isSpace()) {
            if (pos == text.size() || !text[pos].isSpace())
                return -1;
            while (i < literal.size() && literal[i].isSpace())
                ++i;
            while (pos < text.size() && text[pos].isSpace())
                ++pos;
            continue;
        }
        qsizetype end = i;
        while (end < literal.size() && !literal[end].isSpace())
            ++end;
        const qsizetype n = end - i;
        if (n > text.size() - pos || text.mid(pos, n).compare(literal.mid(i, n), Qt::CaseInsensitive) != 0)
            return -1;
        pos += n;
        i = end;
    }
    return pos;
}

} // namespace

std::vector<DateTimeParser::Token> DateTimeParser::tokenize(const QString &format)
{
    std::vector<Token> tokens;
    const auto addLiteral = [&tokens](QStringView literal) {
        if (tokens.empty() || tokens.back().kind != Kind::Text)
            tokens.push_back({Kind::Text, {}, 0, 0});
        tokens.back().text += literal;
    };

    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format[i];
        if (c == u'\'') {
            // Quoted text stands as it is; two quotes make one, inside or
            // outside a quoted run.
            if (i + 1 < n && format[i + 1] == u'\'') {
                addLiteral(u"'");
                i += 2;
                continue;
            }
            QString literal;
            qsizetype j = i + 1;
            for (;; ++j) {
                if (j == n) {
                    tokens.push_back({Kind::Unknown, {}, 0, 0});
                    return tokens;
                }
                if (format[j] == u'\'') {
                    if (j + 1 < n && format[j + 1] == u'\'') {
                        literal += u'\'';
                        ++j;
                        continue;
                    }
                    break;
                }
                literal += format[j];
            }
            addLiteral(literal);
            i = j + 1;
            continue;
        }
        if (c == u'A' || c == u'a') {
            // QLocale's AM/PM marker: A or a, optionally followed by P or p.
            const bool two = i + 1 < n && (format[i + 1] == u'P' || format[i + 1] == u'p');
            tokens.push_back({Kind::AmPm, {}, 0, 0});
            i += two ? 2 : 1;
            continue;
        }
        if (!isFieldLetter(c)) {
            addLiteral(QStringView(format).mid(i, 1));
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && format[i + run] == c)
            ++run;
        Token token{Kind::Unknown, {}, 0, 0};
        const char letter = char(c.unicode());
        if (letter == 'y') {
            if (run == 4)
                token = {Kind::Year, {}, 4, 4};
        } else if (run <= 2) {
            switch (letter) {
            case 'd': token = {Kind::Day, {}, 1, 2}; break;
            case 'M': token = {Kind::Month, {}, 1, 2}; break;
            case 'h': token = {Kind::Hour12, {}, 1, 2}; break;
            case 'H': token = {Kind::Hour24, {}, 1, 2}; break;
            case 'm': token = {Kind::Minute, {}, 1, 2}; break;
            case 's': token = {Kind::Second, {}, 1, 2}; break;
            default: break;   // milliseconds and the time zone
            }
        }
        tokens.push_back(token);
        i += run;
    }

    // Without an AM/PM marker QLocale writes 'h' from 0 to 23.
    const bool twelveHours = std::any_of(tokens.begin(), tokens.end(), [](const Token &t) { return t.kind == Kind::AmPm; });
    if (!twelveHours) {
        for (Token &t : tokens) {
            if (t.kind == Kind::Hour12)
                t.kind = Kind::Hour24;
        }
    }
    return tokens;
}

std::array<int, DateTimeParser::kKinds> DateTimeParser::fieldCounts(const QString &format)
{
    std::array<int, kKinds> counts{};
    for (const Token &t : tokenize(format))
        ++counts[std::size_t(t.kind)];
    return counts;
}

bool DateTimeParser::isNumericDate(const QString &format)
{
    const auto n = fieldCounts(format);
    const auto count = [&n](Kind k) { return n[std::size_t(k)]; };
    return count(Kind::Day) == 1 && count(Kind::Month) == 1 && count(Kind::Year) == 1
        && count(Kind::Hour12) + count(Kind::Hour24) + count(Kind::Minute) + count(Kind::Second) + count(Kind::AmPm)
               + count(Kind::Unknown) == 0;
}

bool DateTimeParser::isClockTime(const QString &format)
{
    const auto n = fieldCounts(format);
    const auto count = [&n](Kind k) { return n[std::size_t(k)]; };
    return count(Kind::Hour12) + count(Kind::Hour24) == 1 && count(Kind::Minute) == 1 && count(Kind::Second) == 1
        && count(Kind::AmPm) <= 1
        && count(Kind::Day) + count(Kind::Month) + count(Kind::Year) + count(Kind::Unknown) == 0;
}

DateTimeParser::DateTimeParser(const QLocale &locale, const QString &format)
    : m_tokens(tokenize(format))
{
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (!zero.isEmpty())
        m_zeroDigit = zero.first();
    // QLocale writes the AM/PM texts as they stand (Ap, aP), upper-cased (AP, A)
    // or lower-cased (ap, a); a full case mapping may change their length, so
    // each form is a candidate of its own.
    for (const bool pm : {false, true}) {
        const QString text = pm ? locale.pmText() : locale.amText();
        for (const QString &form : {text, text.toUpper(), text.toLower()}) {
            if (!form.isEmpty())
                m_amPm.push_back({form, pm});
        }
    }
}

std::optional<int> DateTimeParser::readNumber(QStringView text, qsizetype &pos, int fewest, int most) const
{
    int value = 0;
    int read = 0;
    while (read < most && pos < text.size()) {
        qsizetype units = 0;
        const char32_t c = codePointAt(text, pos, units);
        int digit = -1;
        if (c >= m_zeroDigit && c <= m_zeroDigit + 9)
            digit = int(c - m_zeroDigit);
        else if (c >= U'0' && c <= U'9')
            digit = int(c - U'0');
        if (digit < 0)
            break;
        value = value * 10 + digit;
        ++read;
        pos += units;
    }
    return read >= fewest ? std::optional(value) : std::nullopt;
}

// True for PM. The longest text that fits wins, so that an AM text that begins
// the PM text (or the other way round) cannot cut it short.
std::optional<bool> DateTimeParser::readAmPm(QStringView text, qsizetype &pos) const
{
    std::optional<bool> pm;
    qsizetype end = -1;
    for (const AmPmText &candidate : m_amPm) {
        const qsizetype e = matchLiteral(text, pos, candidate.text);
        if (e > end) {
            end = e;
            pm = candidate.pm;
        }
    }
    if (pm)
        pos = end;
    return pm;
}

std::optional<TDateValue> DateTimeParser::parse(QStringView text) const
{
    DateParts date{1899, 12, 30};
    TimeParts time;
    std::optional<bool> pm;
    bool twelveHours = false;
    qsizetype pos = 0;
    for (const Token &token : m_tokens) {
        std::optional<int> number;
        switch (token.kind) {
        case Kind::Text:
            pos = matchLiteral(text, pos, token.text);
            if (pos < 0)
                return std::nullopt;
            continue;
        case Kind::AmPm:
            pm = readAmPm(text, pos);
            if (!pm)
                return std::nullopt;
            continue;
        case Kind::Unknown:
            return std::nullopt;
        default:
            number = readNumber(text, pos, token.fewest, token.most);
            if (!number)
                return std::nullopt;
            break;
        }
        switch (token.kind) {
        case Kind::Day: date.day = *number; break;
        case Kind::Month: date.month = *number; break;
        case Kind::Year: date.year = *number; break;
        case Kind::Hour12: time.hour = *number; twelveHours = true; break;
        case Kind::Hour24: time.hour = *number; twelveHours = false; break;
        case Kind::Minute: time.minute = *number; break;
        case Kind::Second: time.second = *number; break;
        default: break;
        }
    }
    if (pos != text.size())
        return std::nullopt;

    if (twelveHours) {
        // 12 AM is midnight, 12 PM noon.
        if (time.hour < 1 || time.hour > 12)
            return std::nullopt;
        time.hour = time.hour % 12 + (pm.value_or(false) ? 12 : 0);
    }
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1
        || date.day > daysInMonth(date.year, date.month) || time.hour > 23 || time.minute > 59 || time.second > 59)
        return std::nullopt;
    return combineDateTime(encodeDate(date.year, date.month, date.day), encodeTime(time.hour, time.minute, time.second, 0));
}
