// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CanvasSurface;
class TCanvas;

// Lends a canvas a surface for one piece of drawing and gives the canvas its
// earlier surface back when the loan ends, whatever happens while it draws.
// The canvas and the surface must outlive the loan.
class SurfaceLoan
{
public:
    SurfaceLoan(TCanvas &canvas, CanvasSurface &surface);
    ~SurfaceLoan();

    SurfaceLoan(const SurfaceLoan &) = delete;
    SurfaceLoan &operator=(const SurfaceLoan &) = delete;

private:
    TCanvas &m_canvas;
    CanvasSurface *m_previous;
};
