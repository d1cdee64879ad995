// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moon/MoonDisc.h"

#include "base/PlatformError.h"
#include "moon/MoonPhase.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace MoonDisc {

namespace {

// The size, border and their derivatives are 32-bit integers whose sums wrap
// around, as the control's arithmetic always has: no property is limited, so
// a huge border must not make the drawing undefined.
std::int32_t wrapped(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

struct Geometry
{
    std::int32_t radius;   // R: half the inner width, toward zero
    std::int32_t centre;   // C = B + R
};

Geometry geometryOf(const Layout &layout)
{
    const std::int32_t inner = wrapped(std::int64_t(layout.width) - wrapped(2 * std::int64_t(layout.border)));
    const std::int32_t radius = inner / 2;
    return {radius, wrapped(std::int64_t(layout.border) + radius)};
}

Figure rectangle(TColor color, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    return {Figure::Shape::Rectangle, color, wrapped(x1), wrapped(y1), wrapped(x2), wrapped(y2)};
}

Figure ellipse(TColor color, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    return {Figure::Shape::Ellipse, color, wrapped(x1), wrapped(y1), wrapped(x2), wrapped(y2)};
}

} // namespace

std::vector<Figure> backdrop(const Layout &layout)
{
    const std::int64_t b = layout.border;
    return {rectangle(layout.background, 0, 0, layout.width, layout.height),
            ellipse(layout.moon, b, b, layout.width - b, layout.height - b)};
}

long double reduced(long double phase)
{
    const long double turns = phase / MoonPhase::TwoPi;
    // The quotient must survive the cut to a signed 64-bit integer: strictly
    // between -2^63 - 1 and 2^63 (both exact in extended). NaN fails both.
    if (!(turns > -9223372036854775809.0L && turns < 9223372036854775808.0L))
        throw PlatformError(kInvalidFloatOp);
    const auto whole = static_cast<std::int64_t>(turns);
    return phase - static_cast<long double>(whole) * MoonPhase::TwoPi;
}

long double mirrored(long double phase)
{
    return reduced(MoonPhase::TwoPi - phase);
}

std::int32_t terminatorRadius(const Layout &layout, long double phase)
{
    // Ties to even is the rounding mode in force; llrint rounds by it.
    return static_cast<std::int32_t>(std::llrint(std::cos(phase) * static_cast<long double>(geometryOf(layout).radius)));
}

std::vector<Figure> shading(const Layout &layout, long double phase)
{
    const Geometry g = geometryOf(layout);
    const std::int64_t b = layout.border;
    const std::int64_t c = g.centre;
    const std::int64_t m = terminatorRadius(layout, phase);
    const std::int64_t right = wrapped(layout.width - b);
    const std::int64_t bottom = wrapped(layout.height - b);
    const TColor dark = layout.background;
    const TColor lit = layout.moon;

    // The terminator spans the disc's full height; for the gibbous phases
    // m <= 0, so its box comes right-to-left and is taken in order.
    if (phase < MoonPhase::HalfPi)        // waxing crescent, every negative p included
        return {ellipse(dark, c - m, b, c + m, bottom), rectangle(dark, b, b, c, bottom)};
    if (phase < MoonPhase::Pi)            // waxing gibbous
        return {rectangle(dark, b, b, c, bottom), ellipse(lit, c - m, b, c + m, bottom)};
    if (phase < MoonPhase::ThreeHalvesPi) // waning gibbous
        return {rectangle(dark, c + 1, b, right, bottom), ellipse(lit, c - m, b, c + m, bottom)};
    if (phase < MoonPhase::TwoPi)         // waning crescent
        return {rectangle(dark, c + 1, b, right, bottom), ellipse(dark, c - m, b, c + m, bottom)};
    return {};
}

double litFraction(const Layout &layout, long double phase)
{
    std::vector<Figure> figures = backdrop(layout);
    const std::vector<Figure> shade = shading(layout, phase);
    figures.insert(figures.end(), shade.begin(), shade.end());

    struct Span
    {
        double from;
        double to;
    };
    // Where a figure crosses the row at height y, corners taken in order.
    const auto spanAt = [](const Figure &f, double y) -> std::optional<Span> {
        const double left = std::min(f.x1, f.x2);
        const double right = std::max(f.x1, f.x2);
        const double top = std::min(f.y1, f.y2);
        const double bottom = std::max(f.y1, f.y2);
        if (y <= top || y >= bottom || left == right)
            return std::nullopt;
        if (f.shape == Figure::Shape::Rectangle)
            return Span{left, right};
        const double centreX = (left + right) / 2;
        const double dy = (y - (top + bottom) / 2) / ((bottom - top) / 2);   // (-1, 1)
        const double half = (right - left) / 2 * std::sqrt(1 - dy * dy);
        return Span{centreX - half, centreX + half};
    };

    const Figure &disc = figures[1];
    const double top = std::min(disc.y1, disc.y2);
    const double bottom = std::max(disc.y1, disc.y2);
    const double middle = (top + bottom) / 2;
    const double halfHeight = (bottom - top) / 2;
    if (halfHeight <= 0 || disc.x1 == disc.x2)
        return 0;

    // Rows placed at y = middle + halfHeight sin(t), t evenly spaced: the
    // slices crowd where the disc's edge turns, so its curve costs no
    // accuracy; each slice weighs dy = halfHeight cos(t) dt.
    constexpr int kSlices = 2048;
    double discArea = 0;
    double litArea = 0;
    std::vector<double> edges;
    // Each figure's span on the row, worked out once a row: the same
    // numbers as asking again, for a fraction of the work.
    std::vector<std::optional<Span>> spans(figures.size());
    for (int i = 0; i < kSlices; ++i) {
        const double t = std::numbers::pi * ((i + 0.5) / kSlices - 0.5);
        const double y = middle + halfHeight * std::sin(t);
        const double weight = std::cos(t);
        const std::optional<Span> inside = spanAt(disc, y);
        if (!inside)
            continue;
        discArea += weight * (inside->to - inside->from);

        edges.clear();
        for (std::size_t k = 0; k < figures.size(); ++k) {
            spans[k] = spanAt(figures[k], y);
            if (const std::optional<Span> &s = spans[k]) {
                edges.push_back(std::clamp(s->from, inside->from, inside->to));
                edges.push_back(std::clamp(s->to, inside->from, inside->to));
            }
        }
        std::sort(edges.begin(), edges.end());
        for (std::size_t e = 1; e < edges.size(); ++e) {
            if (edges[e] <= edges[e - 1])
                continue;
            const double x = (edges[e - 1] + edges[e]) / 2;
            TColor shown = layout.background;
            for (std::size_t k = 0; k < figures.size(); ++k) {
                const std::optional<Span> &s = spans[k];
                if (s && x >= s->from && x < s->to)
                    shown = figures[k].color;
            }
            if (shown == layout.moon)
                litArea += weight * (edges[e] - edges[e - 1]);
        }
    }
    return discArea > 0 ? std::clamp(litArea / discArea, 0.0, 1.0) : 0;
}

} // namespace MoonDisc
