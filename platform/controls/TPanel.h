// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/ControlHint.h"
#include "painting/Colors.h"

#include <QWidget>

#include <cstdint>

enum TPanelBevel : std::uint8_t { bvNone, bvLowered, bvRaised };

// A face-coloured panel with an outer and an inner bevel and a caption centred
// both ways in the area inside the bevels. Its children are placed relative to
// its top-left corner, bevels included. It never takes the focus. Every
// property write repaints at once.
class TPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TPanel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    TPanelBevel bevelInner() const { return m_bevelInner; }
    void setBevelInner(TPanelBevel bevel);
    TPanelBevel bevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(TPanelBevel bevel);
    // Pixels of each bevel.
    int bevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int width);

    TColor color() const { return m_color; }
    void setColor(TColor color);

    // The tool-tip text, shown only while showHint is true; a screen reader
    // gets it whether or not it pops up.
    QString hint() const { return m_hint.text(); }
    void setHint(const QString &hint) { m_hint.setText(hint); }
    bool showHint() const { return m_hint.shown(); }
    void setShowHint(bool show) { m_hint.setShown(show); }

    // The area left for the caption inside both bevels.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    TPanelBevel m_bevelInner = bvNone;
    TPanelBevel m_bevelOuter = bvRaised;
    int m_bevelWidth = 1;
    TColor m_color = clBtnFace;
    ControlHint m_hint{*this};
};
