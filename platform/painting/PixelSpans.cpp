// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painting/PixelSpans.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace PixelSpans {

namespace {

using Wide = __int128;   // products of two 33-bit differences and more

void append(std::vector<Span> &spans, std::int64_t y, std::int64_t first, std::int64_t last, const Box &visible)
{
    first = std::max(first, visible.left);
    last = std::min(last, visible.right);
    if (first < last && y >= visible.top && y < visible.bottom)
        spans.push_back({y, first, last});
}

// Adds pixel (x, y), joining it to the run it continues on the same row.
void appendPixel(std::vector<Span> &spans, std::int64_t y, std::int64_t x)
{
    if (!spans.empty() && spans.back().y == y && spans.back().last == x)
        ++spans.back().last;
    else if (!spans.empty() && spans.back().y == y && spans.back().first == x + 1)
        --spans.back().first;
    else
        spans.push_back({y, x, x + 1});
}

// Bresenham's line algorithm in closed form: step i along the major axis puts
// the minor coordinate at round(i * minor / major), halves away from the
// start. The closed form lets a long line be walked only where it can be seen.
std::vector<Span> thinLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, const Box &visible)
{
    std::vector<Span> spans;
    const std::int64_t dx = x2 - x1;
    const std::int64_t dy = y2 - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);       // > 0
    const std::int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    const std::int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t majorStart = xMajor ? x1 : y1;
    const std::int64_t minorStart = xMajor ? y1 : x1;

    // The steps whose major coordinate lies in the visible range.
    const std::int64_t low = xMajor ? visible.left : visible.top;
    const std::int64_t high = (xMajor ? visible.right : visible.bottom) - 1;
    std::int64_t iFirst = majorStep > 0 ? low - majorStart : majorStart - high;
    std::int64_t iLast = majorStep > 0 ? high - majorStart : majorStart - low;
    iFirst = std::max<std::int64_t>(iFirst, 0);
    iLast = std::min<std::int64_t>(iLast, major - 1);   // the end point itself is left out

    for (std::int64_t i = iFirst; i <= iLast; ++i) {
        const std::int64_t a = majorStart + majorStep * i;
        const auto offset = static_cast<std::int64_t>((Wide(2) * i * minor + major) / (Wide(2) * major));   // [0, minor]
        const std::int64_t b = minorStart + minorStep * offset;
        const std::int64_t x = xMajor ? a : b;
        const std::int64_t y = xMajor ? b : a;
        if (x >= visible.left && x < visible.right && y >= visible.top && y < visible.bottom)
            appendPixel(spans, y, x);
    }
    return spans;
}

// floor(n / d) for d > 0.
template<typename Int>
Int floorDiv(Int n, Int d)
{
    const Int q = n / d;
    return q * d > n ? q - 1 : q;
}

// The columns of one row after another that keep a linear form within
// bounds: lower <= a X + b Y <= upper, X and Y counted from the line's
// start. Along a row the form moves by a per column, so the columns that
// qualify are one run; from row to row its ends move by fixed quotients
// whose remainders carry over, as in Bresenham's walk, so no row needs a
// division. A form with a = 0 is the same all along a row: it limits the
// rows instead (rowsOf), and no column.
template<typename Int>
class RowRun
{
public:
    RowRun(Int a, Int b, Int lower, Int upper, Int firstRow)
    {
        if (a == 0)
            return;
        // With c = b Y, a > 0: X >= ceil((lower - c) / a) and
        // X <= floor((upper - c) / a); a < 0 swaps the bounds. A ceiling is
        // the negated floor of the negation.
        const Int c = firstRow * b;
        const Int d = a > 0 ? a : -a;
        const Int towardUpper = upper - c;   // grows by -b a row
        const Int fromLower = c - lower;     // grows by b a row
        m_first = a > 0 ? Quotient(fromLower, b, d) : Quotient(towardUpper, -b, d);
        // The two bounds' numerators add up to upper - lower on every row, so
        // the last column follows from the first's quotient and remainder:
        // with upper - lower = d W + R and the first's numerator d q + r (R
        // and r in [0, d)), the last's quotient is W - q, less one when r > R.
        const Int width = upper - lower;
        m_widthQ = floorDiv(width, d);
        m_widthR = width - m_widthQ * d;
    }

    // The rows Y, first to last, where a form with a = 0 and b != 0 holds.
    static std::pair<Int, Int> rowsOf(Int b, Int lower, Int upper)
    {
        if (b > 0)
            return {-floorDiv(-lower, b), floorDiv(upper, b)};
        return {-floorDiv(upper, -b), floorDiv(-lower, -b)};
    }

    // Narrows [first, last] to the columns of the current row that qualify.
    void clip(Int &first, Int &last) const
    {
        first = std::max(first, -m_first.value());
        last = std::min(last, m_widthQ - m_first.value() - Int(m_first.remainder() > m_widthR));
    }

    void nextRow()
    {
        m_first.next();
    }

    // As many calls of nextRow() at once.
    void skipRows(Int rows)
    {
        m_first.skip(rows);
    }

private:
    // floor((n + k step) / d) for k = 0, 1, 2, ...
    class Quotient
    {
    public:
        Quotient() = default;
        Quotient(Int n, Int step, Int d)
            : m_q(floorDiv(n, d))
            , m_r(n - m_q * d)
            , m_stepQ(floorDiv(step, d))
            , m_stepR(step - m_stepQ * d)
            , m_d(d)
        {
        }
        Int value() const { return m_q; }
        Int remainder() const { return m_r; }
        void next()
        {
            m_q += m_stepQ;
            m_r += m_stepR;   // both in [0, d)
            if (m_r >= m_d) {
                m_r -= m_d;
                ++m_q;
            }
        }
        void skip(Int k)
        {
            m_r += k * m_stepR;
            m_q += k * m_stepQ + m_r / m_d;
            m_r %= m_d;
        }

    private:
        // Left as they are, for a form with a = 0: a bound far beyond any
        // column, which never moves.
        Int m_q = Int(1) << 62;
        Int m_r = 0;
        Int m_stepQ = 0;
        Int m_stepR = 0;
        Int m_d = 1;
    };

    Quotient m_first;   // the negated lowest column
    // W and R above. Left as they are for a form with a = 0, they put the
    // last column at 2^61, far beyond any column.
    Int m_widthQ = Int(3) << 61;
    Int m_widthR = 0;
};

// Writes the runs of rows top to bottom - 1 from out on and returns the end,
// the across form stepped a row at a time, and the along form too when
// byAlong. Each is walked in a copy of its own, which the compiler keeps in
// registers: the runs written through out might, for all it knows, overwrite
// the originals.
template<typename Int, bool byAlong>
Span *walk(Span *out, std::int64_t top, std::int64_t bottom, std::int64_t x1, Int left, Int right,
           RowRun<Int> &along, RowRun<Int> &across)
{
    RowRun<Int> t = along;
    RowRun<Int> s = across;
    for (std::int64_t y = top; y < bottom; ++y) {
        Int first = left;
        Int last = right;
        if constexpr (byAlong) {
            t.clip(first, last);
            t.nextRow();
        }
        s.clip(first, last);
        s.nextRow();
        if (first <= last)
            *out++ = {y, x1 + static_cast<std::int64_t>(first), x1 + static_cast<std::int64_t>(last) + 1};
    }
    along = t;
    across = s;
    return out;
}

// A line of width w > 1 as the pixels (x, y), taken as the points at their
// own coordinates, with 0 <= t < L along the line from the start (L its
// length) and -w/2 <= s < w/2 across it. The across direction depends on the
// line's slope alone, so the same band is drawn whichever way it runs; only
// the end left out differs.
//
// Both t L and 2 s L are whole numbers that grow linearly along a row, so
// each row holds one run of the band, which RowRun finds without testing its
// pixels one by one. With ends anywhere in the int range, L^2 and the forms
// need 66 bits and more; Int is wide enough for the line it is given (see
// fitsIn64).
template<typename Int>
LineSpans wideLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int w, const Box &visible,
                   std::vector<Span> &room)
{
    const std::int64_t dx = x2 - x1;
    const std::int64_t dy = y2 - y1;
    // The normal points down, or right for a vertical line; the band is
    // half-open along it, so of two pixels equally far either side the one
    // above (or to the left) belongs, as with Qt's own even-width pens.
    const bool flip = dx < 0 || (dx == 0 && dy > 0);
    const std::int64_t nx = flip ? dy : -dy;
    const std::int64_t ny = flip ? -dx : dx;
    const Int lengthSquared = Int(dx) * dx + Int(dy) * dy;

    // The band -w/2 <= s < w/2 in whole values of 2 s L: from -below to
    // above. Squares are compared in extended precision, as 2 s L may run
    // past 64 bits; a square grows with the value, so the limits are found by
    // stepping from the square root.
    const long double bandSquared = static_cast<long double>(w) * w * static_cast<long double>(lengthSquared);
    const auto square = [](Int v) {
        const long double l = static_cast<long double>(v);
        return l * l;
    };
    const auto largest = [&](auto fits) {
        auto v = static_cast<Int>(std::sqrt(bandSquared));
        while (v > 0 && !fits(square(v)))
            --v;
        while (fits(square(v + 1)))
            ++v;
        return v;
    };
    const Int above = largest([&](long double sq) { return sq < bandSquared; });
    const Int below = largest([&](long double sq) { return sq <= bandSquared; });

    // Across the line a point of the band lies at most w/2 from it, so at
    // most w/2 beyond the ends' rows and columns.
    const std::int64_t m = w / 2;
    Box reach = Box{std::min(x1, x2) - m, std::min(y1, y2) - m, std::max(x1, x2) + m + 1, std::max(y1, y2) + m + 1}
                    .intersected(visible);
    // An upright line's along form and a level line's across form limit
    // its rows alone.
    const auto limitRows = [&](Int b, Int lower, Int upper) {
        const auto [first, last] = RowRun<Int>::rowsOf(b, lower, upper);
        const Int top = std::max(Int(reach.top), y1 + first);
        const Int bottom = std::min(Int(reach.bottom), y1 + last + 1);
        if (top >= bottom)
            reach.bottom = reach.top;
        else
            reach = {reach.left, static_cast<std::int64_t>(top), reach.right, static_cast<std::int64_t>(bottom)};
    };
    if (dx == 0)
        limitRows(dy, 0, lengthSquared - 1);
    if (nx == 0)
        limitRows(2 * Int(ny), -below, above);
    if (reach.isEmpty())
        return {};

    // The rows where every pixel of the band lies between the two caps, so
    // that the along form needs no test there: a point t along the line and s
    // across it sits at Y = (t dy + s ny) / L, where |s ny / L| <= w / 2, so
    // for dy > 0, say, Y >= w gives t > 0 and Y < dy - w gives t < L.
    std::int64_t middleFirst = 0;   // rows from the start, first and one past the last
    std::int64_t middleEnd = 0;
    if (dy > 0) {
        middleFirst = w;
        middleEnd = dy - w;
    } else if (dy < 0) {
        middleFirst = dy + w + 1;
        middleEnd = 1 - w;
    }
    const std::int64_t middleTop = std::clamp(y1 + middleFirst, reach.top, reach.bottom);
    const std::int64_t middleBottom = std::clamp(y1 + middleEnd, middleTop, reach.bottom);

    // At most one run a row, written in place: a push for each costs as much
    // as working the run out.
    if (room.size() < std::size_t(reach.bottom - reach.top))
        room.resize(std::size_t(reach.bottom - reach.top));
    Span *out = room.data();
    const Int firstRow = reach.top - y1;
    const Int left = reach.left - x1;
    const Int right = reach.right - 1 - x1;
    RowRun<Int> along(dx, dy, 0, lengthSquared - 1, firstRow);              // t L
    RowRun<Int> across(2 * Int(nx), 2 * Int(ny), -below, above, firstRow);   // 2 s L
    Span *const start = out;
    Span *const middle = out = walk<Int, true>(out, reach.top, middleTop, x1, left, right, along, across);
    Span *const end = out = walk<Int, false>(out, middleTop, middleBottom, x1, left, right, along, across);
    along.skipRows(middleBottom - middleTop);
    out = walk<Int, true>(out, middleBottom, reach.bottom, x1, left, right, along, across);

    // The box, without a look at every run: in the middle rows each end of
    // the run is the floor of a linear form, so it moves one way all down
    // them and lies furthest out in their first or last row. Only the few
    // rows of the caps are looked at one by one.
    const std::span<const Span> spans(start, out);
    Box box = bounds(std::span<const Span>(start, middle)).unitedWith(bounds(std::span<const Span>(end, out)));
    if (middle != end)
        box = box.unitedWith(bounds(std::array{*middle, *(end - 1)}));
    return {spans, box};
}

// Whether a wide line's sums and products all stay well inside 64 bits: each
// is a few times at most m^2, where m bounds the line's extent in either axis
// with the pen's width added (the band's limits are about w L, w < m and
// L < 2 m), so m below 2^28 leaves them under 2^60. Such a line, the clock's
// hands among them, is worked in 64 bits at a fraction of the cost.
bool fitsIn64(std::int64_t dx, std::int64_t dy, int w)
{
    constexpr std::int64_t limit = std::int64_t(1) << 28;
    return std::llabs(dx) + w + 2 < limit && std::llabs(dy) + w + 2 < limit;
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
    // Seen whole, a figure reaches every side of its box; cut off, only its
    // runs tell how far it reaches.
    figure.box = rows == box ? box : bounds(figure.outline).unitedWith(bounds(figure.inside));
    return figure;
}

} // namespace

Box Box::intersected(const Box &other) const
{
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Box Box::unitedWith(const Box &other) const
{
    if (other.isEmpty())
        return *this;
    if (isEmpty())
        return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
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

Figure ellipse(const Box &box, int penWidth, const Box &visible)
{
    return outlined(box, penWidth, visible, ellipseRow);
}

Box bounds(std::span<const Span> spans)
{
    if (spans.empty())
        return {};
    Box box{spans.front().first, spans.front().y, spans.front().last, spans.front().y + 1};
    for (const Span &span : spans)
        box = {std::min(box.left, span.first), std::min(box.top, span.y), std::max(box.right, span.last),
               std::max(box.bottom, span.y + 1)};
    return box;
}

std::vector<Span> line(int x1, int y1, int x2, int y2, int penWidth, const Box &visible)
{
    std::vector<Span> spans;
    spans.resize(line(x1, y1, x2, y2, penWidth, visible, spans).spans.size());
    return spans;
}

LineSpans line(int x1, int y1, int x2, int y2, int penWidth, const Box &visible, std::vector<Span> &room)
{
    if (x1 == x2 && y1 == y2)
        return {};   // the end point is the only point, and it is left out
    if (penWidth <= 1) {
        room = thinLine(x1, y1, x2, y2, visible);
        return {room, bounds(room)};
    }
    return fitsIn64(std::int64_t(x2) - x1, std::int64_t(y2) - y1, penWidth)
               ? wideLine<std::int64_t>(x1, y1, x2, y2, penWidth, visible, room)
               : wideLine<Wide>(x1, y1, x2, y2, penWidth, visible, room);
}

} // namespace PixelSpans
