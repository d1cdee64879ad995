// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/RecordingSurface.h"

namespace {

QString colorText(TColor color)
{
    return QStringLiteral("%1").arg(color, 6, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString RecordedFigure::text() const
{
    static const char *const kinds[] = {"rectangle", "ellipse", "line"};
    return QStringLiteral("%1 (%2, %3)-(%4, %5) pen %6/%7/%8 brush %9")
        .arg(QLatin1String(kinds[int(kind)]))
        .arg(x1).arg(y1).arg(x2).arg(y2)
        .arg(colorText(pen.color))
        .arg(pen.width)
        .arg(pen.mode == pmNotXor ? QLatin1String("notxor") : QLatin1String("copy"))
        .arg(colorText(brush));
}

void RecordingSurface::rectangle(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush)
{
    m_figures.push_back({FigureKind::Rectangle, x1, y1, x2, y2, pen, brush});
}

void RecordingSurface::ellipse(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush)
{
    m_figures.push_back({FigureKind::Ellipse, x1, y1, x2, y2, pen, brush});
}

void RecordingSurface::line(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush)
{
    m_figures.push_back({FigureKind::Line, x1, y1, x2, y2, pen, brush});
}
