// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// A button picture stored as a strip of equal square-ish images side by side:
// the first for the normal state, the second (when there is one) for the
// disabled state. The colour of the strip's bottom-left pixel marks the
// transparent parts of every image.
class GlyphStrip
{
public:
    GlyphStrip() = default;
    // count: the number of images in the strip, at least 1; the strip's width
    // is divided evenly among them.
    GlyphStrip(const QImage &strip, int count);

    bool isNull() const { return m_strip.isNull(); }
    int count() const { return m_count; }
    QSize imageSize() const;

    // The image at index (0 = normal, 1 = disabled) with the transparent
    // colour turned into full transparency; a null image for an index beyond
    // the strip.
    QImage image(int index) const;

    // The colour that reads as transparent: the strip's bottom-left pixel.
    QRgb transparentColor() const;

    // A two-image strip made from a normal image alone, whose bottom-left
    // pixel names its transparent colour: the disabled image shows the dark
    // parts of the picture in grey with a white edge below and to the right,
    // and leaves out every light part.
    static QImage withDisabledImage(const QImage &normal);

private:
    QImage m_strip;
    int m_count = 1;
};
