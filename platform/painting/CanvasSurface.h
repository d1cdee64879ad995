// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painting/TCanvas.h"

#include <QRect>

#include <optional>

// Where a TCanvas draws: the Qt painter of a window or an image, or a test's
// record. A figure arrives with its corners exactly as the program gave them
// (not put in order) and with the pen and brush in force; the surface applies
// the conventions of TCanvas.
class CanvasSurface
{
public:
    virtual ~CanvasSurface() = default;

    // Filled with the brush and outlined with the pen: the box's pixels are
    // the columns min(x1, x2) to max(x1, x2) - 1 and the rows likewise.
    virtual void rectangle(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush) = 0;
    // The ellipse inscribed in the same box as rectangle(), filled and outlined.
    virtual void ellipse(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush) = 0;
    // A stroke from (x1, y1) to (x2, y2) that leaves the end point unpainted.
    // The brush is passed for the record only; a line does not fill.
    virtual void line(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush) = 0;

    // The box of the pixels the figures since the last call may have
    // changed, so that a window shows no more than that again; nothing when
    // the surface keeps no such account and the whole picture counts.
    virtual std::optional<QRect> takeTouched() { return std::nullopt; }
};
