// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painting/CanvasSurface.h"

#include <QPainter>
#include <QRect>

#include <optional>

class QPaintDevice;

// Draws the canvas's figures with a QPainter, aliased, on a raster surface: a
// widget inside its paint event, or a QImage. Every pixel of a figure is
// touched exactly once, so a figure drawn twice under pmNotXor leaves no trace.
class QtCanvasSurface : public CanvasSurface
{
public:
    // Draws through a painter that is already active (a paint event's).
    explicit QtCanvasSurface(QPainter &painter);
    // Opens its own painter on the device (an image) for its lifetime.
    explicit QtCanvasSurface(QPaintDevice *device);
    ~QtCanvasSurface() override;

    QtCanvasSurface(const QtCanvasSurface &) = delete;
    QtCanvasSurface &operator=(const QtCanvasSurface &) = delete;

    void rectangle(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush) override;
    void ellipse(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush) override;
    void line(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush) override;

    // A box, in the painter's coordinates, that holds every pixel drawn
    // since the last call (a figure's box, cut to what the painter reaches);
    // empty when nothing was drawn.
    std::optional<QRect> takeTouched() override;

private:
    std::optional<QPainter> m_ownPainter;
    QPainter &m_painter;
    QRect m_touched;
};
