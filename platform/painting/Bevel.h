// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QColor;
class QPainter;

// The classic three-dimensional edges of panels and grids, filled as whole
// logical pixels. Qt's own qDrawWinPanel and qDrawShadePanel thin their lines
// to one device pixel on a high-resolution screen, which leaves the rest of
// the edge unpainted; filled rectangles scale with the window instead.
namespace Bevel {

// Draws width rings along the inside of rect, each one pixel wide: its top
// and left in topLeft, then its bottom and right in bottomRight, which so owns
// the corners the two share (top right and bottom left). Returns the
// rectangle inside the rings; an empty rect draws nothing.
QRect draw(QPainter &painter, QRect rect, const QColor &topLeft, const QColor &bottomRight, int width = 1);

} // namespace Bevel
