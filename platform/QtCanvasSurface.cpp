#include "QtCanvasSurface.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A box put in order, in 64-bit so that corners anywhere in the int range
// (a moon with a huge border, say) neither overflow nor allocate: only the
// rows and columns inside the visible area are ever walked.
struct Box
{
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;   // exclusive
    std::int64_t bottom;  // exclusive

    bool isEmpty() const { return left >= right || top >= bottom; }
    Box shrunk(std::int64_t by) const { return {left + by, top + by, right - by, bottom - by}; }
};

Box normalised(int x1, int y1, int x2, int y2)
{
    return {std::min<std::int64_t>(x1, x2), std::min<std::int64_t>(y1, y2),
            std::max<std::int64_t>(x1, x2), std::max<std::int64_t>(y1, y2)};
}

int penWidthOf(const TPen &pen)
{
    return std::max(1, pen.width);
}

// Half-open column range of one row of a figure; empty when first >= last.
struct Span
{
    std::int64_t first = 0;
    std::int64_t last = 0;
};

// The pixels of row y of the ellipse inscribed in the box (y inside the box).
// A pixel belongs when its centre lies inside or on the ellipse; besides, every
// row keeps its middle pixel (two for an even width) and the middle row (two
// for an even height) spans the whole box, so the ellipse touches all four
// sides of its box as an inscribed one should. A smaller box with the same
// centre therefore never reaches outside a larger one, row by row.
Span ellipseRow(const Box &box, std::int64_t y)
{
    const std::int64_t w = box.right - box.left;
    const std::int64_t h = box.bottom - box.top;
    const std::int64_t row = y - box.top;                                // [0, h)
    if (2 * row + 1 == h || 2 * row == h || 2 * row + 2 == h)
        return {box.left, box.right};

    // In half pixels from the centre: dy = 2 * row + 1 - h, and a column
    // offset k (whole pixels from the middle outward) sits at dx = 2k + 1 for
    // an even width, 2k for an odd one. Inside: (dx/w)^2 + (dy/h)^2 <= 1.
    const long double dy = static_cast<long double>(2 * row + 1 - h);
    const long double wl = static_cast<long double>(w);
    const long double hl = static_cast<long double>(h);
    const long double room = wl * wl * (1.0L - (dy * dy) / (hl * hl));   // >= dx^2 when inside
    const bool even = w % 2 == 0;
    auto inside = [&](std::int64_t k) {
        const long double dx = static_cast<long double>(even ? 2 * k + 1 : 2 * k);
        return dx * dx <= room;
    };
    std::int64_t k = static_cast<std::int64_t>(std::sqrt(std::max(room, 0.0L)) / 2.0L);
    while (k > 0 && !inside(k))
        --k;
    while (inside(k + 1))
        ++k;
    // k: the outermost offset inside (at least the middle one).
    const std::int64_t middle = box.left + w / 2;                      // the right one of two for an even width
    return even ? Span{middle - k - 1, middle + k + 1} : Span{middle - k, middle + k + 1};
}

} // namespace

QtCanvasSurface::QtCanvasSurface(QPainter &painter)
    : m_painter(painter)
{
}

QtCanvasSurface::QtCanvasSurface(QPaintDevice *device)
    : m_ownPainter(std::in_place, device)
    , m_painter(*m_ownPainter)
{
}

QtCanvasSurface::~QtCanvasSurface() = default;

namespace {

// Sets the painter up for one figure and restores it afterwards. The not-xor
// mode is one of QPainter's raster operations, which only raster paint
// devices carry out: a QImage, or a widget's backing store on the raster
// graphics system (every platform Qt 6 ships, offscreen included).
class FigureScope
{
public:
    FigureScope(QPainter &painter, const TPen &pen)
        : m_painter(painter)
    {
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setCompositionMode(pen.mode == pmNotXor ? QPainter::RasterOp_NotSourceXorDestination
                                                          : QPainter::CompositionMode_Source);
    }
    ~FigureScope() { m_painter.restore(); }

    FigureScope(const FigureScope &) = delete;
    FigureScope &operator=(const FigureScope &) = delete;

private:
    QPainter &m_painter;
};

// The part of the plane the painter can reach, in its own coordinates.
Box visibleBox(const QPainter &painter)
{
    QRect area;
    if (const QPaintDevice *device = painter.device())
        area = painter.worldTransform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
    if (painter.hasClipping())
        area &= painter.clipBoundingRect().toAlignedRect();
    return {area.left(), area.top(), std::int64_t(area.right()) + 1, std::int64_t(area.bottom()) + 1};
}

Box intersected(const Box &a, const Box &b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Fills columns [first, last) of row y, cut to what can be seen.
void fillSpan(QPainter &painter, const Box &visible, std::int64_t y, std::int64_t first, std::int64_t last,
              const QColor &color)
{
    first = std::max(first, visible.left);
    last = std::min(last, visible.right);
    if (first < last)
        painter.fillRect(QRect(int(first), int(y), int(last - first), 1), color);
}

} // namespace

void QtCanvasSurface::rectangle(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush)
{
    const Box box = normalised(x1, y1, x2, y2);
    if (box.isEmpty())
        return;
    const FigureScope scope(m_painter, pen);
    const Box visible = visibleBox(m_painter);
    const Box inner = box.shrunk(penWidthOf(pen));
    const QColor penColor = toQColor(pen.color);
    const QColor brushColor = toQColor(brush);

    // The outline is the box less its inner part; the two never overlap.
    const Box rows = intersected(box, visible);
    for (std::int64_t y = rows.top; y < rows.bottom; ++y) {
        if (inner.isEmpty() || y < inner.top || y >= inner.bottom) {
            fillSpan(m_painter, visible, y, box.left, box.right, penColor);
        } else {
            fillSpan(m_painter, visible, y, box.left, inner.left, penColor);
            fillSpan(m_painter, visible, y, inner.left, inner.right, brushColor);
            fillSpan(m_painter, visible, y, inner.right, box.right, penColor);
        }
    }
}

void QtCanvasSurface::ellipse(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush)
{
    const Box box = normalised(x1, y1, x2, y2);
    if (box.isEmpty())
        return;
    const FigureScope scope(m_painter, pen);
    const Box visible = visibleBox(m_painter);
    const Box inner = box.shrunk(penWidthOf(pen));
    const QColor penColor = toQColor(pen.color);
    const QColor brushColor = toQColor(brush);

    // Qt's own drawEllipse fills and then strokes, touching the border twice,
    // which a raster operation would turn into holes; so each row is cut into
    // outline and inside by hand.
    const Box rows = intersected(box, visible);
    for (std::int64_t y = rows.top; y < rows.bottom; ++y) {
        const Span outer = ellipseRow(box, y);
        if (inner.isEmpty() || y < inner.top || y >= inner.bottom) {
            fillSpan(m_painter, visible, y, outer.first, outer.last, penColor);
            continue;
        }
        const Span in = ellipseRow(inner, y);
        fillSpan(m_painter, visible, y, outer.first, in.first, penColor);
        fillSpan(m_painter, visible, y, in.first, in.last, brushColor);
        fillSpan(m_painter, visible, y, in.last, outer.last, penColor);
    }
}

void QtCanvasSurface::line(int x1, int y1, int x2, int y2, const TPen &pen, TColor)
{
    if (x1 == x2 && y1 == y2)
        return;   // the end point is the only point, and it stays unpainted
    const FigureScope scope(m_painter, pen);
    // A flat cap stops the stroke at the end point: a one-pixel line omits
    // the end pixel, a wide one ends square across it. Qt strokes a line as
    // one filled outline, so no pixel is touched twice.
    QPen qpen(toQColor(pen.color), penWidthOf(pen), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    m_painter.setPen(qpen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawLine(x1, y1, x2, y2);
}
