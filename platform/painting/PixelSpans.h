// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The pixels of the canvas's figures as runs along rows, worked out without a
// paint device so that every figure touches each of its pixels exactly once
// and the conventions of TCanvas hold to the pixel. Coordinates are 64-bit:
// corners anywhere in the int range neither overflow nor cost memory, since
// only what lies inside the visible box is ever produced.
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
    // The smallest box holding both; an empty one adds nothing.
    Box unitedWith(const Box &other) const;
    bool operator==(const Box &) const = default;
};

// Columns first to last - 1 of row y. Every list of spans below comes row
// after row, all down the rows or all up them.
struct Span
{
    std::int64_t y = 0;
    std::int64_t first = 0;
    std::int64_t last = 0;

    bool operator==(const Span &) const = default;
};

// A filled and outlined figure: the outline in the pen's colour and the inside
// in the brush's. The two never share a pixel.
struct Figure
{
    std::vector<Span> outline;
    std::vector<Span> inside;
    Box box;   // of both
};

// The box of two corners in any order.
Box normalised(int x1, int y1, int x2, int y2);

// A rectangle filling the box, outlined by a band penWidth pixels wide just
// inside its edge (penWidth below 1 counts as 1).
Figure rectangle(const Box &box, int penWidth, const Box &visible);

// The ellipse inscribed in the box, its outline a band penWidth pixels wide
// inside its edge: the pixels of the box's ellipse less those of the ellipse
// of the box shrunk by penWidth on every side.
Figure ellipse(const Box &box, int penWidth, const Box &visible);

// Row y of the ellipse inscribed in the box, y within the box's rows: the
// columns whose pixel centre lies inside or on the ellipse, but never fewer
// than the middle pixel (two for an even width); the middle row (two rows for
// an even height) spans the whole box. So the ellipse touches all four sides,
// and a box shrunk around the same centre stays inside it row by row.
Span ellipseRow(const Box &box, std::int64_t y);

// A line from (x1, y1) towards (x2, y2), the end point left out. One pixel
// wide: Bresenham's line algorithm. Wider: the pixels, each taken as the point
// at its own coordinates, lying within penWidth / 2 across the line (the band
// half-open on the same side whichever way the line runs) and, along it, from
// the start up to but not including the end: a flat cap at either end.
std::vector<Span> line(int x1, int y1, int x2, int y2, int penWidth, const Box &visible);

// The box of the spans, empty when there are none.
Box bounds(std::span<const Span> spans);

// A line's spans and their box.
struct LineSpans
{
    std::span<const Span> spans;
    Box box;
};

// The same spans, written at the start of `room`, which the caller keeps from
// one line to the next: a wide line only ever grows it, so that line after
// line neither allocates nor clears memory. What the room holds beyond the
// spans returned means nothing. Their box comes at little cost: see bounds().
LineSpans line(int x1, int y1, int x2, int y2, int penWidth, const Box &visible, std::vector<Span> &room);

} // namespace PixelSpans
