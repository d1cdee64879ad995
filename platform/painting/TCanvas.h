// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painting/Colors.h"

#include <QPoint>

#include <cstdint>

class CanvasSurface;

// pmCopy: the pixel takes the pen colour. pmNotXor: the pixel becomes
// ~(pen XOR pixel), so the same figure drawn twice leaves no trace.
enum TPenMode : std::uint8_t { pmCopy, pmNotXor };

struct TPen
{
    TColor color = clBlack;
    int width = 1;          // pixels; 0 and below draw as 1
    TPenMode mode = pmCopy; // applies to the brush fill as well

    bool operator==(const TPen &) const = default;
};

// A drawing surface's state and its figures. The pen, the brush colour and the
// current point stay as last set across paints and across surfaces; the
// surface only receives the figures.
//
// Conventions for a box given by two corners: the left and top bounds are
// inclusive, the right and bottom bounds exclusive; corners given right-to-left
// (or bottom-to-top) are taken in order; a box of zero width or height draws
// nothing. Rectangles and ellipses are filled with the brush and outlined with
// the pen inside the box. A line leaves its end point unpainted.
class TCanvas
{
public:
    TCanvas() = default;
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    const TPen &pen() const { return m_pen; }

    void setPenColor(TColor color) { m_pen.color = color; }
    int penWidth() const { return m_pen.width; }
    void setPenWidth(int width) { m_pen.width = width; }
    void setPenMode(TPenMode mode) { m_pen.mode = mode; }

    TColor brushColor() const { return m_brushColor; }
    void setBrushColor(TColor color) { m_brushColor = color; }

    // The current point: where the next lineTo() starts.
    QPoint penPos() const { return m_penPos; }

    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void moveTo(int x, int y);
    // Draws from the current point to (x, y), which becomes the current point.
    void lineTo(int x, int y);

    // The surface the figures go to, not owned; nullptr (a hidden window, no
    // paint in progress) draws nothing while the state still changes.
    CanvasSurface *surface() const { return m_surface; }
    void setSurface(CanvasSurface *surface) { m_surface = surface; }

private:
    TPen m_pen;
    TColor m_brushColor{clWhite};
    QPoint m_penPos;
    CanvasSurface *m_surface{nullptr};
};
