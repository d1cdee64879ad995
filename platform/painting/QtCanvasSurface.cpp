// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painting/QtCanvasSurface.h"

#include "painting/PixelSpans.h"

#include <QPaintDevice>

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

void fill(QPainter &painter, const std::vector<PixelSpans::Span> &spans, const QColor &color)
{
    // Every span lies within the visible box, so it fits an int.
    for (const PixelSpans::Span &span : spans)
        painter.fillRect(QRect(int(span.first), int(span.y), int(span.last - span.first), 1), color);
}

void fill(QPainter &painter, const PixelSpans::Figure &figure, const TPen &pen, TColor brush)
{
    fill(painter, figure.outline, toQColor(pen.color));
    fill(painter, figure.inside, toQColor(brush));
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

// Qt's own drawRect and drawEllipse fill and then stroke, touching the border
// twice (and cover one pixel more each way with a pen), which a raster
// operation would turn into holes; so the figures are cut into outline and
// inside by PixelSpans and each pixel is filled once.
void QtCanvasSurface::rectangle(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush)
{
    const FigureScope scope(m_painter, pen);
    const PixelSpans::Box box = PixelSpans::normalised(x1, y1, x2, y2);
    fill(m_painter, PixelSpans::rectangle(box, pen.width, visibleBox(m_painter)), pen, brush);
}

void QtCanvasSurface::ellipse(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush)
{
    const FigureScope scope(m_painter, pen);
    const PixelSpans::Box box = PixelSpans::normalised(x1, y1, x2, y2);
    fill(m_painter, PixelSpans::ellipse(box, pen.width, visibleBox(m_painter)), pen, brush);
}

// Qt's own one-pixel line leaves out the end it reaches last in its own
// drawing order, which for a line drawn leftward or upward is the start; so
// lines too go by PixelSpans.
void QtCanvasSurface::line(int x1, int y1, int x2, int y2, const TPen &pen, TColor)
{
    const FigureScope scope(m_painter, pen);
    fill(m_painter, PixelSpans::line(x1, y1, x2, y2, pen.width, visibleBox(m_painter)), toQColor(pen.color));
}
