// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/DisplayWidth.h"

#include <algorithm>
#include <array>
#include <utility>

namespace DisplayWidth {

namespace {

// The characters a terminal gives two columns, as the C library counts them
// (its tables follow Unicode's East Asian Width classes W and F and the
// emoji shown as pictures): ranges, sorted, without overlaps, each run over
// the unassigned code points between two of its blocks, as planes 2 and 3
// are wide throughout.
constexpr std::array<std::pair<char32_t, char32_t>, 80> kWide{{
    {0x1100, 0x115F},   // Hangul initial consonants
    // symbols shown as emoji
    {0x231A, 0x231B},    {0x2329, 0x232A},    {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},    {0x23F3, 0x23F3},    {0x25FD, 0x25FE},    {0x2614, 0x2615},
    {0x2648, 0x2653},    {0x267F, 0x267F},    {0x2693, 0x2693},    {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},    {0x26BD, 0x26BE},    {0x26C4, 0x26C5},    {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},    {0x26EA, 0x26EA},    {0x26F2, 0x26F3},    {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},    {0x26FD, 0x26FD},    {0x2705, 0x2705},    {0x270A, 0x270B},
    {0x2728, 0x2728},    {0x274C, 0x274C},    {0x274E, 0x274E},    {0x2753, 0x2755},
    {0x2757, 0x2757},    {0x2795, 0x2797},    {0x27B0, 0x27B0},    {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},    {0x2B50, 0x2B50},    {0x2B55, 0x2B55},
    {0x2E80, 0x303E},   // CJK radicals, punctuation
    {0x3041, 0xA4C6},   // kana, CJK ideographs, Yi
    {0xA960, 0xA97C},   // Hangul extended
    {0xAC00, 0xD7A3},   // Hangul syllables
    {0xF900, 0xFAD9},   // CJK compatibility ideographs
    {0xFE10, 0xFE19},   {0xFE30, 0xFE6B},   // vertical and small forms
    {0xFF01, 0xFF60},   {0xFFE0, 0xFFE6},   // fullwidth forms
    {0x16FE0, 0x16FE3}, // ideographic marks
    {0x16FF0, 0x1B2FB}, // Tangut, Khitan, kana supplements, Nushu
    // game symbols, enclosed ideographs, pictographs and emoji
    {0x1F004, 0x1F004},  {0x1F0CF, 0x1F0CF},  {0x1F18E, 0x1F18E},  {0x1F191, 0x1F19A},
    {0x1F200, 0x1F320},  {0x1F32D, 0x1F335},  {0x1F337, 0x1F37C},  {0x1F37E, 0x1F393},
    {0x1F3A0, 0x1F3CA},  {0x1F3CF, 0x1F3D3},  {0x1F3E0, 0x1F3F0},  {0x1F3F4, 0x1F3F4},
    {0x1F3F8, 0x1F43E},  {0x1F440, 0x1F440},  {0x1F442, 0x1F4FC},  {0x1F4FF, 0x1F53D},
    {0x1F54B, 0x1F54E},  {0x1F550, 0x1F567},  {0x1F57A, 0x1F57A},  {0x1F595, 0x1F596},
    {0x1F5A4, 0x1F5A4},  {0x1F5FB, 0x1F64F},  {0x1F680, 0x1F6C5},  {0x1F6CC, 0x1F6CC},
    {0x1F6D0, 0x1F6D2},  {0x1F6D5, 0x1F6DF},  {0x1F6EB, 0x1F6EC},  {0x1F6F4, 0x1F6FC},
    {0x1F7E0, 0x1F7F0},  {0x1F90C, 0x1F93A},  {0x1F93C, 0x1F945},  {0x1F947, 0x1F9FF},
    {0x1FA70, 0x1FAF6},
    {0x20000, 0x3FFFD}, // CJK ideographs beyond the first plane
}};

// Format characters that a terminal shows as a sign of their own: the soft
// hyphen and the marks written before a number (Unicode's
// Prepended_Concatenation_Mark).
constexpr std::array<std::pair<char32_t, char32_t>, 8> kShownFormat{{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
}};

bool within(const auto &ranges, char32_t c)
{
    const auto *range = std::lower_bound(ranges.begin(), ranges.end(), c,
                                         [](const std::pair<char32_t, char32_t> &r, char32_t v) { return r.second < v; });
    return range != ranges.end() && c >= range->first;
}

} // namespace

int of(char32_t c)
{
    if (within(kShownFormat, c))
        return 1;
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Control:
        return 0;
    default:
        break;
    }
    // Hangul vowels and finals join the syllable
    if ((c >= 0x1160 && c <= 0x11FF) || (c >= 0xD7B0 && c <= 0xD7FF))
        return 0;
    return within(kWide, c) ? 2 : 1;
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
