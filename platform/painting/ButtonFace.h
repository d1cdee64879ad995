// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

#include <cstdint>

// Which side of the caption a button's picture stands on.
enum TButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight };

// Where a bitmap button draws its picture and its caption: the two side by
// side, a fixed gap apart, and the pair centred on the button both ways. The
// gap is left out when either part is empty. Half pixels of a centring go to
// the right and the bottom.
struct ButtonFace
{
    static constexpr int kSpacing = 4;

    QRect glyph;
    QRect text;

    // client: the button's size; glyph: the picture's size (empty for none);
    // text: the caption's bounding size (empty for no caption).
    static ButtonFace arrange(QSize client, QSize glyph, QSize text, TButtonLayout layout,
                              int spacing = kSpacing);
};
