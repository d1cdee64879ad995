// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The colour values alone, without Qt, for code that works out what to draw
// but never draws it (the moon's figures for a command-line tool).
// A colour as 0x00BBGGRR, or one of the system colours below (high bit set),
// which follow the desktop's palette.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clAqua = 0x00FFFF00;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clSilver = 0x00C0C0C0;

inline constexpr TColor clSystemColor = 0x80000000;
inline constexpr TColor clBtnFace = clSystemColor | 1;
inline constexpr TColor clWindow = clSystemColor | 2;
inline constexpr TColor clWindowText = clSystemColor | 3;
inline constexpr TColor clHighlight = clSystemColor | 4;
inline constexpr TColor clHighlightText = clSystemColor | 5;
inline constexpr TColor clInfoBk = clSystemColor | 6;
