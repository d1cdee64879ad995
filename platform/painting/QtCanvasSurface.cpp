// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painting/QtCanvasSurface.h"

#include "painting/PixelSpans.h"

#include <QPaintDevice>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Sets the painter up for one figure and puts it back afterwards. The
// not-xor mode is one of QPainter's raster operations, which only raster
// paint devices carry out: a QImage, or a widget's backing store on the
// raster graphics system (every platform Qt 6 ships, offscreen included).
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
PixelSpans::Box visibleBox(const QPainter &painter)
{
    QRect area;
    if (const QPaintDevice *device = painter.device())
        area = painter.worldTransform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
    if (painter.hasClipping())
        area &= painter.clipBoundingRect().toAlignedRect();
    return {area.left(), area.top(), std::int64_t(area.right()) + 1, std::int64_t(area.bottom()) + 1};
}

// A box within the visible one, which fits an int.
QRect toRect(const PixelSpans::Box &box)
{
    return box.isEmpty() ? QRect() : QRect(int(box.left), int(box.top), int(box.right - box.left), int(box.bottom - box.top));
}

// The spans come row after row down. One over the same columns as a run that
// reached the row above makes that run a row taller: straight sides and
// insides come as the same span row after row, and each fillRect costs far
// more than a row of pixels. The runs' rectangles cover the spans' pixels,
// each once.
void fill(QPainter &painter, const std::vector<PixelSpans::Span> &spans, const QColor &color)
{
    struct Run
    {
        std::int64_t first;
        std::int64_t last;
        std::int64_t top;
        std::int64_t bottom;      // inclusive
        bool grown = false;       // carried on by a later run
    };
    std::vector<Run> runs;
    runs.reserve(spans.size());
    std::size_t lastRow = 0;   // runs[lastRow, thisRow) reached the row above
    std::size_t thisRow = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const PixelSpans::Span &span = spans[i];
        if (i > 0 && span.y != spans[i - 1].y) {
            lastRow = thisRow;
            thisRow = runs.size();
        }
        Run next{span.first, span.last, span.y, span.y};
        for (std::size_t j = lastRow; j < thisRow; ++j) {
            Run &run = runs[j];
            if (!run.grown && run.first == span.first && run.last == span.last && run.bottom + 1 == span.y) {
                next.top = run.top;
                run.grown = true;
                break;
            }
        }
        runs.push_back(next);
    }
    // Every span lies within the visible box, so it fits an int.
    for (const Run &run : runs) {
        if (!run.grown)
            painter.fillRect(QRect(int(run.first), int(run.top), int(run.last - run.first),
                                   int(run.bottom - run.top + 1)),
                             color);
    }
}

void fill(QPainter &painter, const PixelSpans::Figure &figure, const TPen &pen, TColor brush)
{
    fill(painter, figure.outline, toQColor(pen.color));
    fill(painter, figure.inside, toQColor(brush));
}

// A closed figure within the box of two corners, laid out in spans by
// `shape` (a rectangle or an ellipse), outlined with the pen and filled with
// the brush; returns the pixels it may have touched.
QRect drawFigure(QPainter &painter, PixelSpans::Figure (*shape)(const PixelSpans::Box &, int, const PixelSpans::Box &),
                 int x1, int y1, int x2, int y2, const TPen &pen, TColor brush)
{
    const FigureScope scope(painter, pen);
    const PixelSpans::Box box = PixelSpans::normalised(x1, y1, x2, y2);
    const PixelSpans::Box visible = visibleBox(painter);
    fill(painter, shape(box, pen.width, visible), pen, brush);
    return toRect(box.intersected(visible));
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

void QtCanvasSurface::rectangle(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush)
{
    m_touched |= drawFigure(m_painter, PixelSpans::rectangle, x1, y1, x2, y2, pen, brush);
}

void QtCanvasSurface::ellipse(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush)
{
    m_touched |= drawFigure(m_painter, PixelSpans::ellipse, x1, y1, x2, y2, pen, brush);
}

// A line is the band of the pen's width from the start to the end point,
// which Qt strokes with a flat-capped pen as one filled outline, so that each
// of its pixels is touched once. A pen of one pixel Qt draws by rules of its
// own, which leave out the start of some lines: that band goes to Qt as a
// polygon, a path that costs more per row than the wide pen's.
//
// The canvas takes a pixel as the point at its own coordinates, Qt fills a
// pixel whose centre lies inside: hence the shift by half a pixel. The start
// and end pixels then lie exactly on the band's ends, and a level or upright
// line's outer pixels on its sides, where Qt's rounding would decide, the
// same whichever way the line runs. So the band moves a 32nd of a pixel,
// twice the 64th to which Qt rounds its corners, back along the line and up
// across it (left, for an upright line): the start is painted and the end is
// not, and of two rows equally far from the line the upper one belongs,
// whichever way the line runs.
void QtCanvasSurface::line(int x1, int y1, int x2, int y2, const TPen &pen, TColor)
{
    if (x1 == x2 && y1 == y2)
        return;   // the end point is the only point, and it is left out
    const QPointF start(x1, y1);
    const QPointF end(x2, y2);
    const QPointF along = (end - start) / std::hypot(end.x() - start.x(), end.y() - start.y());
    QPointF across(-along.y(), along.x());   // made to point down, or right
    if (across.y() < 0 || (across.y() == 0 && across.x() < 0))
        across = -across;
    const QPointF shift = QPointF(0.5, 0.5) - (along + across) / 32;
    const QPointF half = across * (std::max(1, pen.width) / 2.0);
    const QPolygonF band({start + shift - half, end + shift - half, end + shift + half, start + shift + half});

    const FigureScope scope(m_painter, pen);
    if (pen.width > 1) {
        m_painter.setPen(QPen(toQColor(pen.color), pen.width, Qt::SolidLine, Qt::FlatCap));
        m_painter.drawLine(QLineF(start + shift, end + shift));
    } else {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(toQColor(pen.color));
        m_painter.drawPolygon(band);
    }
    // A pixel more on every side holds whatever Qt's rounding fills.
    const PixelSpans::Box visible = visibleBox(m_painter);
    const QRectF reach = band.boundingRect().adjusted(-1, -1, 1, 1).intersected(
        QRectF(visible.left, visible.top, visible.right - visible.left, visible.bottom - visible.top));
    if (!reach.isEmpty())
        m_touched |= reach.toAlignedRect();
}

std::optional<QRect> QtCanvasSurface::takeTouched()
{
    return std::exchange(m_touched, QRect());
}
