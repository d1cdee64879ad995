#include "ImageCanvasSurface.h"

#include <QImage>

#include <algorithm>

ImageCanvasSurface::ImageCanvasSurface(QImage &image)
    : m_image(image)
{
    if (m_image.format() == QImage::Format_RGB32)
        m_visible = {0, 0, m_image.width(), m_image.height()};
}

void ImageCanvasSurface::rectangle(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush)
{
    fill(PixelSpans::rectangle(PixelSpans::normalised(x1, y1, x2, y2), pen.width, m_visible), pen, brush);
}

void ImageCanvasSurface::ellipse(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush)
{
    fill(PixelSpans::ellipse(PixelSpans::normalised(x1, y1, x2, y2), pen.width, m_visible), pen, brush);
}

void ImageCanvasSurface::line(int x1, int y1, int x2, int y2, const TPen &pen, TColor)
{
    fill(PixelSpans::line(x1, y1, x2, y2, pen.width, m_visible), pen.color, pen.mode);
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
    for (const PixelSpans::Span &span : spans) {
        // Every span lies within the image.
        auto *row = reinterpret_cast<QRgb *>(bits + span.y * stride);
        QRgb *first = row + span.first;
        QRgb *last = row + span.last;
        if (mode == pmNotXor)
            std::transform(first, last, first, [rgb](QRgb pixel) { return 0xff000000 | ~(rgb ^ pixel); });
        else
            std::fill(first, last, rgb);
    }
}
