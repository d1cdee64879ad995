// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painting/SurfaceLoan.h"

#include "painting/TCanvas.h"

SurfaceLoan::SurfaceLoan(TCanvas &canvas, CanvasSurface &surface)
    : m_canvas(canvas)
    , m_previous(canvas.surface())
{
    m_canvas.setSurface(&surface);
}

SurfaceLoan::~SurfaceLoan()
{
    m_canvas.setSurface(m_previous);
}
