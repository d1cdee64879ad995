// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/TGraphicControl.h"

#include "kernel/Guard.h"
#include "painting/QtCanvasSurface.h"
#include "painting/SurfaceLoan.h"

#include <QImage>
#include <QPainter>

// Every paint, from the paint event or onto an image, ends in paintTo(CanvasSurface &), which
// lends the surface to the canvas while the virtual paint() runs.
TGraphicControl::TGraphicControl(QWidget *parent)
    : QWidget(parent)
{
}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::paint()
{
}

void TGraphicControl::paintTo(CanvasSurface &surface)
{
    // Declared outside the guarded call, the loan outlasts paint(), even one that fails.
    const SurfaceLoan loan(m_canvas, surface);
    Guard::runPaint([this] { paint(); });
}

void TGraphicControl::paintTo(QImage &image)
{
    QtCanvasSurface surface(&image);
    paintTo(surface);
}

void TGraphicControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QtCanvasSurface surface(painter);
    paintTo(surface);
}
