// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painting/ImageCanvasSurface.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstring>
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
    const PixelSpans::LineSpans drawn = PixelSpans::line(x1, y1, x2, y2, pen.width, visible(), m_lineRoom);
    fill(drawn.spans, pen.color, pen.mode);
    m_touched = m_touched.unitedWith(drawn.box);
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
    m_touched = m_touched.unitedWith(figure.box);
}

// A pixel of Format_RGB32 is 0xffRRGGBB. Under pmNotXor it becomes the
// complement of pen XOR pixel in its colour bits, as QPainter's
// RasterOp_NotSourceXorDestination leaves it; the top byte stays 0xff.
//
// A tick's runs are a few pixels each, so each loop is kept to the bare
// steps; the box the runs touched is the caller's to keep.
void ImageCanvasSurface::fill(std::span<const PixelSpans::Span> spans, TColor color, TPenMode mode)
{
    if (spans.empty())
        return;
    const QRgb rgb = toQColor(color).rgb();
    uchar *const bits = m_image.bits();   // detaches the image once, not for every run
    const qsizetype stride = m_image.bytesPerLine();
    const auto rowOf = [&](const PixelSpans::Span &span) {
        return reinterpret_cast<QRgb *>(bits + span.y * stride);   // every span lies within the image
    };
    if (mode == pmNotXor) {
        // Two pixels at a time as one 64-bit word, after the odd one out:
        // the same bits as one by one, in half the steps.
        const QRgb flip = ~rgb;
        const std::uint64_t flipTwo = std::uint64_t(flip) << 32 | flip;
        constexpr std::uint64_t opaqueTwo = 0xff000000ff000000;
        for (const PixelSpans::Span &span : spans) {
            QRgb *const row = rowOf(span);
            QRgb *pixel = row + span.first;
            QRgb *const end = row + span.last;
            if ((end - pixel) % 2 != 0) {
                *pixel = 0xff000000 | (*pixel ^ flip);
                ++pixel;
            }
            for (; pixel != end; pixel += 2) {
                std::uint64_t two;
                std::memcpy(&two, pixel, sizeof two);
                two = opaqueTwo | (two ^ flipTwo);
                std::memcpy(pixel, &two, sizeof two);
            }
        }
    } else {
        for (const PixelSpans::Span &span : spans) {
            QRgb *const row = rowOf(span);
            std::fill(row + span.first, row + span.last, rgb);
        }
    }
}
