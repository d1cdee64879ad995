// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painting/ImageCanvasSurface.h"

#include <QImage>

#include <algorithm>
#include <utility>

ImageCanvasSurface::ImageCanvasSurface(QImage &image)
    : m_image(image)
{
}

// Worked out again for every figure: the image may be given a new size
// between two of them.
PixelSpans::Box ImageCanvasSurface::visible() const
{
    if (m_image.format() != QImage::Format_RGB32)
        return {};
    return {0, 0, m_image.width(), m_image.height()};
}

void ImageCanvasSurface::rectangle(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush)
{
    fill(PixelSpans::rectangle(PixelSpans::normalised(x1, y1, x2, y2), pen.width, visible()), pen, brush);
}

void ImageCanvasSurface::ellipse(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush)
{
    fill(PixelSpans::ellipse(PixelSpans::normalised(x1, y1, x2, y2), pen.width, visible()), pen, brush);
}

void ImageCanvasSurface::line(int x1, int y1, int x2, int y2, const TPen &pen, TColor)
{
    fill(PixelSpans::line(x1, y1, x2, y2, pen.width, visible()), pen.color, pen.mode);
}

std::optional<QRect> ImageCanvasSurface::takeTouched()
{
    const PixelSpans::Box box = std::exchange(m_touched, PixelSpans::Box{0, 0, 0, 0});
    if (box.isEmpty())
        return QRect();
    return QRect(int(box.left), int(box.top), int(box.right - box.left), int(box.bottom - box.top));
}

void ImageCanvasSurface::fill(const PixelSpans::Figure &figure, const TPen &pen, TColor brush)
{
    fill(figure.outline, pen.color, pen.mode);
    fill(figure.inside, brush, pen.mode);
}

// A pixel of Format_RGB32 is 0xffRRGGBB. Under pmNotXor it becomes the
// complement of pen XOR pixel in its colour bits, as QPainter's
// RasterOp_NotSourceXorDestination leaves it; the top byte stays 0xff.
void ImageCanvasSurface::fill(const std::vector<PixelSpans::Span> &spans, TColor color, TPenMode mode)
{
    if (spans.empty())
        return;
    const QRgb rgb = toQColor(color).rgb();
    uchar *const bits = m_image.bits();   // detaches the image once, not for every run
    const qsizetype stride = m_image.bytesPerLine();
    PixelSpans::Box touched = m_touched.isEmpty() ? PixelSpans::Box{spans.front().first, spans.front().y,
                                                                    spans.front().last, spans.front().y + 1}
                                                  : m_touched;
    for (const PixelSpans::Span &span : spans) {
        // Every span lies within the image.
        auto *row = reinterpret_cast<QRgb *>(bits + span.y * stride);
        QRgb *first = row + span.first;
        QRgb *last = row + span.last;
        if (mode == pmNotXor)
            std::transform(first, last, first, [rgb](QRgb pixel) { return 0xff000000 | ~(rgb ^ pixel); });
        else
            std::fill(first, last, rgb);
        touched = {std::min(touched.left, span.first), std::min(touched.top, span.y),
                   std::max(touched.right, span.last), std::max(touched.bottom, span.y + 1)};
    }
    m_touched = touched;
}
