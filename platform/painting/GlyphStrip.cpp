// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painting/GlyphStrip.h"

#include <algorithm>

GlyphStrip::GlyphStrip(const QImage &strip, int count)
    : m_strip(strip.convertToFormat(QImage::Format_ARGB32))
    , m_count(std::max(1, count))
{
}

QSize GlyphStrip::imageSize() const
{
    return isNull() ? QSize() : QSize(m_strip.width() / m_count, m_strip.height());
}

QRgb GlyphStrip::transparentColor() const
{
    return isNull() ? 0 : m_strip.pixel(0, m_strip.height() - 1);
}

QImage GlyphStrip::image(int index) const
{
    const QSize size = imageSize();
    if (isNull() || index < 0 || index >= m_count || size.isEmpty())
        return QImage();

    QImage picture = m_strip.copy(QRect(QPoint(index * size.width(), 0), size));
    const QRgb clear = transparentColor() | 0xFF000000u;
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if ((line[x] | 0xFF000000u) == clear)
                line[x] = 0;
        }
    }
    return picture;
}

QImage GlyphStrip::withDisabledImage(const QImage &normal)
{
    const QImage picture = normal.convertToFormat(QImage::Format_RGB32);
    const int width = picture.width();
    const int height = picture.height();
    QImage strip(width * 2, height, QImage::Format_RGB32);
    if (strip.isNull())
        return strip;
    const QRgb clear = picture.pixel(0, height - 1);
    const auto dark = [clear](QRgb pixel) {
        pixel |= 0xFF000000u;
        return pixel != clear && qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 3 * 192;
    };
    const auto row = [&](int y) { return reinterpret_cast<const QRgb *>(picture.constScanLine(y)); };

    // Whole scan lines rather than pixel() and setPixel(), which check the
    // coordinates and the format on every call. The normal image on the left
    // and the ground of the disabled one on the right, then the white edge,
    // so that the grey of a neighbouring dark pixel covers it, then the grey.
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(strip.scanLine(y));
        std::copy_n(row(y), width, line);
        std::fill_n(line + width, width, clear);
    }
    for (int y = 0; y + 1 < height; ++y) {
        const QRgb *source = row(y);
        auto *below = reinterpret_cast<QRgb *>(strip.scanLine(y + 1)) + width;
        for (int x = 0; x + 1 < width; ++x) {
            if (dark(source[x]))
                below[x + 1] = qRgb(255, 255, 255);
        }
    }
    for (int y = 0; y < height; ++y) {
        const QRgb *source = row(y);
        auto *disabled = reinterpret_cast<QRgb *>(strip.scanLine(y)) + width;
        for (int x = 0; x < width; ++x) {
            if (dark(source[x]))
                disabled[x] = qRgb(128, 128, 128);
        }
    }
    return strip;
}
