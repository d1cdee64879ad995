// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painting/TCanvas.h"

#include <QWidget>

class CanvasSurface;
class QImage;

// A drawn control: it takes no input and has no window of its own in the
// component sense, only a place (position and size) in its parent and a
// canvas it paints on. In Qt it is a plain child widget.
//
// QWidget::repaint() gives the repaint the control's properties need: the
// area is painted before the call returns, when the control is visible and
// its parent window exists; otherwise nothing is painted.
class TGraphicControl : public QWidget
{
    Q_OBJECT

public:
    explicit TGraphicControl(QWidget *parent = nullptr);
    ~TGraphicControl() override;

    TCanvas &canvas() { return m_canvas; }
    const TCanvas &canvas() const { return m_canvas; }

    // Position and size in the parent, as a window description gives them.
    void setBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

    // One paint onto the given surface or image, as the paint event would run
    // it (a failure goes to the application's error report), for a control
    // that need not be shown.
    void paintTo(CanvasSurface &surface);
    void paintTo(QImage &image);

protected:
    // Draws the control on canvas(), whose origin is the control's top-left
    // corner. The base draws nothing.
    virtual void paint();

    void paintEvent(QPaintEvent *event) override;

private:
    TCanvas m_canvas;
};
