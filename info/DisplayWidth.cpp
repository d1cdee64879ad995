// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/DisplayWidth.h"

#include <algorithm>
#include <array>
#include <utility>

namespace DisplayWidth {

namespace {

// The Unicode East Asian Width classes W and F as ranges, a few narrow
// symbols between close ranges taken in with them; a terminal gives each of
// these characters two columns. Sorted, without overlaps.
constexpr std::array<std::pair<char32_t, char32_t>, 40> kWide{{
    {0x1100, 0x115F},   // Hangul initial consonants
    {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
    {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},
    {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},
    {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
    {0x26EA, 0x26EA},   {0x26F2, 0x26F5},   {0x26FA, 0x26FD},   {0x2705, 0x2705},
    {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274E},   {0x2753, 0x2757},
    {0x2795, 0x2797},   {0x27B0, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B55},
    {0x2E80, 0x303E},   // CJK radicals, punctuation
    {0x3041, 0xA4CF},   // kana, CJK ideographs, Yi
    {0xA960, 0xA97F},   // Hangul extended
    {0xAC00, 0xD7A3},   // Hangul syllables
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   // vertical and small forms
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   // fullwidth forms
    {0x1F300, 0x1FAFF}, // pictographs and emoji
    {0x20000, 0x3FFFD}, // CJK ideographs beyond the first plane
}};

} // namespace

int of(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Control:
        return 0;
    default:
        break;
    }
    if (c >= 0x1160 && c <= 0x11FF)   // Hangul vowels and finals join the syllable
        return 0;
    const auto *range = std::lower_bound(kWide.begin(), kWide.end(), c,
                                         [](const std::pair<char32_t, char32_t> &r, char32_t v) { return r.second < v; });
    return range != kWide.end() && c >= range->first ? 2 : 1;
}

int of(const QString &text)
{
    int columns = 0;
    for (const uint c : text.toUcs4())
        columns += of(c);
    return columns;
}

QString alignedRight(const QString &text, int width)
{
    return QString(std::max(0, width - of(text)), u' ') + text;
}

QString centred(const QString &text, int width)
{
    const int room = std::max(0, width - of(text));
    return QString(room / 2, u' ') + text + QString(room - room / 2, u' ');
}

} // namespace DisplayWidth
