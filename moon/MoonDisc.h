// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/ColorValues.h"

#include <cstdint>
#include <vector>

// The figures that draw the moon's disc on a control of a given size: a
// background rectangle, the whole disc in the moon colour, then the dark part
// as a half-disc rectangle and a full-height terminator ellipse whose width
// follows the cosine of the phase. Coordinates follow the canvas conventions
// (right and bottom exclusive, corners taken in order); a box may come
// reversed or empty and is passed on as it stands.
namespace MoonDisc {

struct Figure
{
    enum class Shape : std::uint8_t { Rectangle, Ellipse };

    Shape shape = Shape::Rectangle;
    TColor color = 0;   // both the pen and the brush
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    bool operator==(const Figure &) const = default;
};

// The control's size and colours, as read at one painting.
struct Layout
{
    int width = 0;
    int height = 0;
    int border = 0;
    TColor background = 0;
    TColor moon = 0;
};

// The background over the whole control and the whole disc.
std::vector<Figure> backdrop(const Layout &layout);

// p - trunc(p / 2 pi) * 2 pi, the quotient cut toward zero to a 64-bit
// integer: the result keeps the sign of p and lies in (-2 pi, 2 pi). Throws
// PlatformError "Invalid floating point operation" when p is not finite or
// the quotient does not fit 64 bits.
long double reduced(long double phase);

// The left-right mirror for the southern hemisphere: 2 pi - p, reduced.
// p must be reduced already.
long double mirrored(long double phase);

// The signed horizontal radius of the terminator ellipse: cos(p) times the
// disc's horizontal radius, rounded to nearest with ties to even.
std::int32_t terminatorRadius(const Layout &layout, long double phase);

// The shading for a reduced phase: two figures, or none from 2 pi on.
std::vector<Figure> shading(const Layout &layout, long double phase);

// The share of the disc left in the moon colour once the backdrop and the
// shading for a reduced phase are drawn, 0 to 1. Measured on the figures as
// ideal shapes (a rectangle's box, the ellipse inscribed in its box), not on
// the pixels a surface would set: the disc's area is summed in thin
// horizontal slices, each slice split where a figure's edge crosses it and
// each piece given the colour of the last figure over it. The two colours of
// the layout must differ; an empty disc gives 0.
double litFraction(const Layout &layout, long double phase);

} // namespace MoonDisc
