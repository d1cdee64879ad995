// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painting/QtCanvasSurface.h"

#include "painting/PixelSpans.h"

#include <QPaintDevice>

#include <algorithm>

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

// A span on the row next to a run's last, over the same columns, makes the
// run one row taller: straight sides and insides come as the same span row
// after row, and each fillRect costs far more than a row of pixels. The runs'
// rectangles cover the spans' pixels, each once.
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
    std::size_t lastRow = 0;   // runs[lastRow, thisRow) reached the row before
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
            if (!run.grown && run.first == span.first && run.last == span.last
                && (span.y == run.bottom + 1 || span.y == run.top - 1)) {
                next.top = std::min(run.top, span.y);
                next.bottom = std::max(run.bottom, span.y);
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
