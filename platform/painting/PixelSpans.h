// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

// The pixels of the canvas's rectangles and ellipses as runs along rows,
// outline and inside apart, so that a figure touches each of its pixels
// exactly once and its ellipse is the same on every surface. Qt's own
// drawRect and drawEllipse fill and then stroke, touching the outline twice,
// and reach a pixel further out with a pen. Coordinates are 64-bit: corners
// anywhere in the int range neither overflow nor cost memory, since only the
// rows inside the visible box are ever produced.
namespace PixelSpans {

// Columns left to right - 1 and rows top to bottom - 1.
struct Box
{
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    bool isEmpty() const { return left >= right || top >= bottom; }
    Box shrunk(std::int64_t by) const { return {left + by, top + by, right - by, bottom - by}; }
    Box intersected(const Box &other) const;
    bool operator==(const Box &) const = default;
};

// Columns first to last - 1 of row y.
struct Span
{
    std::int64_t y = 0;
    std::int64_t first = 0;
    std::int64_t last = 0;

    bool operator==(const Span &) const = default;
};

// A filled and outlined figure, row after row down: the outline in the pen's
// colour and the inside in the brush's. The two never share a pixel, and
// every span lies within the visible box given.
struct Figure
{
    std::vector<Span> outline;
    std::vector<Span> inside;
};

// The box of two corners in any order.
Box normalised(int x1, int y1, int x2, int y2);

// A rectangle filling the box, outlined by a band penWidth pixels wide just
// inside its edge (penWidth below 1 counts as 1).
Figure rectangle(const Box &box, int penWidth, const Box &visible);

// The ellipse inscribed in the box, its outline a band penWidth pixels wide
// inside its edge: the pixels of the box's ellipse less those of the ellipse
// of the box shrunk by penWidth on every side. A row of the ellipse holds the
// columns whose pixel centre lies inside or on it, but never fewer than the
// middle pixel (two for an even width), and its middle row (two rows for an
// even height) spans the whole box: so the ellipse touches all four sides.
Figure ellipse(const Box &box, int penWidth, const Box &visible);

} // namespace PixelSpans
