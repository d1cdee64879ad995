// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painting/TCanvas.h"

#include "painting/CanvasSurface.h"

void TCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (m_surface)
        m_surface->rectangle(x1, y1, x2, y2, m_pen, m_brushColor);
}

void TCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (m_surface)
        m_surface->ellipse(x1, y1, x2, y2, m_pen, m_brushColor);
}

void TCanvas::moveTo(int x, int y)
{
    m_penPos = QPoint(x, y);
}

void TCanvas::lineTo(int x, int y)
{
    if (m_surface)
        m_surface->line(m_penPos.x(), m_penPos.y(), x, y, m_pen, m_brushColor);
    m_penPos = QPoint(x, y);
}
