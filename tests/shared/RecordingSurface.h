// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painting/CanvasSurface.h"

#include <QString>

#include <vector>

enum class FigureKind : std::uint8_t { Rectangle, Ellipse, Line };

// One figure as the canvas handed it over: the corners as given, not put in
// order, and the pen and brush in force.
struct RecordedFigure
{
    FigureKind kind = FigureKind::Rectangle;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    TPen pen;
    TColor brush = clWhite;

    bool operator==(const RecordedFigure &) const = default;

    // "ellipse (7, 2)-(73, 71) pen 000000/1/copy brush 000000", for test reports.
    QString text() const;
};

// A surface for tests: keeps every figure, in order, and draws nothing.
class RecordingSurface : public CanvasSurface
{
public:
    const std::vector<RecordedFigure> &figures() const { return m_figures; }
    void clear() { m_figures.clear(); }

    void rectangle(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush) override;
    void ellipse(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush) override;
    void line(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush) override;

private:
    std::vector<RecordedFigure> m_figures;
};
