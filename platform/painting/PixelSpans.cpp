// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painting/PixelSpans.h"

#include <algorithm>
#include <cmath>

namespace PixelSpans {

namespace {

void append(std::vector<Span> &spans, std::int64_t y, std::int64_t first, std::int64_t last, const Box &visible)
{
    first = std::max(first, visible.left);
    last = std::min(last, visible.right);
    if (first < last)
        spans.push_back({y, first, last});
}

// Row y of the ellipse inscribed in the box, y within the box's rows. A box
// shrunk around the same centre stays inside it row by row.
Span ellipseRow(const Box &box, std::int64_t y)
{
    const std::int64_t w = box.right - box.left;
    const std::int64_t h = box.bottom - box.top;
    const std::int64_t row = y - box.top;                                // [0, h)
    if (2 * row + 1 == h || 2 * row == h || 2 * row + 2 == h)
        return {y, box.left, box.right};

    // In half pixels from the centre the row sits at dy = 2 row + 1 - h and a
    // pixel k whole pixels out from the middle at dx = 2k + 1 (even width) or
    // 2k (odd width); inside when (dx / w)^2 + (dy / h)^2 <= 1.
    const long double dy = static_cast<long double>(2 * row + 1 - h);
    const long double wl = static_cast<long double>(w);
    const long double hl = static_cast<long double>(h);
    const long double room = wl * wl * (1.0L - (dy * dy) / (hl * hl));   // dx^2 may reach this
    const bool even = w % 2 == 0;
    auto inside = [&](std::int64_t k) {
        const long double dx = static_cast<long double>(even ? 2 * k + 1 : 2 * k);
        return dx * dx <= room;
    };
    std::int64_t k = static_cast<std::int64_t>(std::sqrt(std::max(room, 0.0L)) / 2.0L);
    while (k > 0 && !inside(k))
        --k;
    while (2 * (k + 1) < w && inside(k + 1))
        ++k;
    const std::int64_t middle = box.left + w / 2;   // for an even width the right one of the two
    return even ? Span{y, middle - k - 1, middle + k + 1} : Span{y, middle - k, middle + k + 1};
}

// A figure whose row y within a box is rowOf(box, y): the outline is what the
// box's rows hold beyond those of the box shrunk by the pen's width.
template<typename RowOf>
Figure outlined(const Box &box, int penWidth, const Box &visible, RowOf rowOf)
{
    Figure figure;
    if (box.isEmpty())
        return figure;
    const Box inner = box.shrunk(std::max(1, penWidth));
    const Box rows = box.intersected(visible);
    for (std::int64_t y = rows.top; y < rows.bottom; ++y) {
        const Span outer = rowOf(box, y);
        if (inner.isEmpty() || y < inner.top || y >= inner.bottom) {
            append(figure.outline, y, outer.first, outer.last, visible);
            continue;
        }
        const Span in = rowOf(inner, y);
        append(figure.outline, y, outer.first, in.first, visible);
        append(figure.inside, y, in.first, in.last, visible);
        append(figure.outline, y, in.last, outer.last, visible);
    }
    return figure;
}

} // namespace

Box Box::intersected(const Box &other) const
{
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Box normalised(int x1, int y1, int x2, int y2)
{
    return {std::min<std::int64_t>(x1, x2), std::min<std::int64_t>(y1, y2), std::max<std::int64_t>(x1, x2),
            std::max<std::int64_t>(y1, y2)};
}

Figure rectangle(const Box &box, int penWidth, const Box &visible)
{
    return outlined(box, penWidth, visible, [](const Box &b, std::int64_t y) { return Span{y, b.left, b.right}; });
}

Figure ellipse(const Box &box, int penWidth, const Box &visible)
{
    return outlined(box, penWidth, visible, ellipseRow);
}

} // namespace PixelSpans
