// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

#include <cstdint>

enum TFontStyle : std::uint8_t { fsRegular, fsBold };

// A font as a window description names it: a Windows family name, the
// character height in pixels (a description's negative font height, so -11
// is 11) and the weight. The Windows families are drawn with metric-compatible
// free faces: "Arial" and "MS Sans Serif" both come out as Liberation Sans.
// The size is in device-independent pixels, so Qt scales it with the display.
QFont makeFont(const QString &family, int pixelHeight, TFontStyle style = fsRegular);
