// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painting/CanvasSurface.h"
#include "painting/PixelSpans.h"

#include <QRect>

#include <optional>
#include <span>
#include <vector>

class QImage;

// Draws the canvas's figures straight into the pixels of an image of
// QImage::Format_RGB32, one run at a time and without a painter: the same
// pixels as QtCanvasSurface puts into such an image, without a painter's
// set-up for every run, which costs more than the run itself when a figure is
// thin. Made for a picture redrawn often in small parts, such as the clock's
// face under its second hand.
class ImageCanvasSurface : public CanvasSurface
{
public:
    // The image must outlive the surface. An image of another format is left
    // as it is: every figure on it draws nothing.
    explicit ImageCanvasSurface(QImage &image);

    void rectangle(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush) override;
    void ellipse(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush) override;
    void line(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush) override;

    // The box of the pixels drawn since the last call, empty when none were.
    std::optional<QRect> takeTouched() override;

private:
    void fill(std::span<const PixelSpans::Span> spans, TColor color, TPenMode mode);
    void fill(const PixelSpans::Figure &figure, const TPen &pen, TColor brush);
    PixelSpans::Box visible() const;

    QImage &m_image;
    PixelSpans::Box m_touched{0, 0, 0, 0};
    // Room for a line's spans, kept from one line to the next: a tick's two
    // lines would otherwise each allocate and free it.
    std::vector<PixelSpans::Span> m_lineRoom;
};
