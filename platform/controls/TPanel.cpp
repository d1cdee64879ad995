// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/TPanel.h"

#include "kernel/Accessibility.h"
#include "painting/Bevel.h"

#include <QPainter>

namespace {

// Draws a bevel of the given width along the inside of rect and returns the
// rectangle inside it. A lowered bevel is dark at the top and left and light
// at the bottom and right; a raised one the other way round.
QRect drawBevel(QPainter &painter, QRect rect, TPanelBevel bevel, int width, const QPalette &palette)
{
    if (bevel == bvNone)
        return rect;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    return bevel == bvLowered ? Bevel::draw(painter, rect, dark, light, width)
                              : Bevel::draw(painter, rect, light, dark, width);
}

int bevelSize(TPanelBevel bevel, int width)
{
    return bevel == bvNone ? 0 : width;
}

} // namespace

TPanel::TPanel(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    Accessibility::announceCaption(this);
    update();
}

void TPanel::setBevelInner(TPanelBevel bevel)
{
    m_bevelInner = bevel;
    update();
}

void TPanel::setBevelOuter(TPanelBevel bevel)
{
    m_bevelOuter = bevel;
    update();
}

void TPanel::setBevelWidth(int width)
{
    m_bevelWidth = width;
    update();
}

void TPanel::setColor(TColor color)
{
    m_color = color;
    update();
}

QRect TPanel::captionRect() const
{
    const int inset = bevelSize(m_bevelOuter, m_bevelWidth) + bevelSize(m_bevelInner, m_bevelWidth);
    return rect().adjusted(inset, inset, -inset, -inset);
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_color));
    const QRect outer = drawBevel(painter, rect(), m_bevelOuter, m_bevelWidth, palette());
    drawBevel(painter, outer, m_bevelInner, m_bevelWidth, palette());

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRect(), Qt::AlignCenter | Qt::TextSingleLine, m_caption);
}
