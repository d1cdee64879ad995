// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/TGraphicControl.h"
#include "painting/Colors.h"

#include <QString>

#include <cstdint>
#include <optional>

enum TMoonDisplayType : std::uint8_t { mdtUseSystemTime, mdtUseCustomTime, mdtUsePhaseAngle };
enum THemisphere : std::uint8_t { heNorthern, heSouthern };

// The moon's phase as a disc, for the system time, a date-time text or an
// angle set directly. Every property write stores the value as it is (no
// limits, no comparison with the old one) and repaints at once; reads return
// what is stored. Phase and CustomTime hold what the last painting used, not
// necessarily what was last written: a painting works the phase out afresh.
// Each painting also names the control, for a screen reader, by the phase it
// shows in words (MoonPhase::phaseName).
class TMoon : public TGraphicControl
{
    Q_OBJECT

public:
    // The stored properties of a window description, in their stream order;
    // an empty one was left out (equal to its default). The display type is
    // always written.
    struct Description
    {
        QString name;
        int left = 0;
        int top = 0;
        int width = 32;
        int height = 32;
        std::optional<TColor> backgroundColor;
        std::optional<int> borderSize;
        std::optional<QString> customTime;
        std::optional<THemisphere> hemisphere;
        std::optional<TColor> moonColor;
        std::optional<long double> phase;
        TMoonDisplayType moonDisplayType = mdtUseSystemTime;
    };

    // Black background, white moon, a border of 2, northern hemisphere, the
    // system time, phase 0, 32 x 32, and CustomTime the text of the current
    // local date and time. Nothing is painted.
    explicit TMoon(QWidget *owner = nullptr);
    ~TMoon() override;

    // Applies a description through the setters, in its order, so that the
    // mode ends as the stored display type with the stored text and angle.
    void load(const Description &description);

    TColor BackgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(TColor color);

    // Margin in pixels between the control's edge and the disc.
    int BorderSize() const { return m_borderSize; }
    void setBorderSize(int size);

    // The date-time text shown in mdtUseCustomTime. Writing it switches to
    // that mode first.
    const QString &CustomTime() const { return m_customTime; }
    void setCustomTime(const QString &text);

    THemisphere Hemisphere() const { return m_hemisphere; }
    void setHemisphere(THemisphere hemisphere);

    TColor MoonColor() const { return m_moonColor; }
    void setMoonColor(TColor color);

    // Radians, always the northern-hemisphere angle. Writing it switches to
    // mdtUsePhaseAngle first and stores the angle unchanged.
    long double Phase() const { return m_phase; }
    void setPhase(long double phase);

    TMoonDisplayType MoonDisplayType() const { return m_moonDisplayType; }
    void setMoonDisplayType(TMoonDisplayType type);

protected:
    void paint() override;

    // The phase for the current mode, once per painting. From the system
    // time it rewrites CustomTime and Phase; from CustomTime it rewrites
    // Phase (and throws the parse's PlatformError for a text that is no date
    // and time); from a set angle it returns Phase as it stands.
    long double ComputePhase();

    // Background, whole disc, then the shading for the phase. A failure of
    // ComputePhase or of the phase's reduction leaves the background and the
    // whole disc drawn.
    void PaintMoon();

private:
    TColor m_backgroundColor{clBlack};
    int m_borderSize{2};
    QString m_customTime;
    THemisphere m_hemisphere{heNorthern};
    TColor m_moonColor{clWhite};
    long double m_phase{0};
    TMoonDisplayType m_moonDisplayType{mdtUseSystemTime};
};
