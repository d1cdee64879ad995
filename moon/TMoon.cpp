// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moon/TMoon.h"

#include "dates/DateForms.h"
#include "dates/SystemClock.h"
#include "moon/MoonDisc.h"
#include "moon/MoonPhase.h"

TMoon::TMoon(QWidget *owner)
    : TGraphicControl(owner)
    , m_customTime(DateForms::current().dateTime(SystemClock::now()))
{
    resize(32, 32);
}

TMoon::~TMoon() = default;

void TMoon::load(const Description &description)
{
    if (!description.name.isEmpty())
        setObjectName(description.name);
    setBounds(description.left, description.top, description.width, description.height);
    if (description.backgroundColor)
        setBackgroundColor(*description.backgroundColor);
    if (description.borderSize)
        setBorderSize(*description.borderSize);
    if (description.customTime)
        setCustomTime(*description.customTime);
    if (description.hemisphere)
        setHemisphere(*description.hemisphere);
    if (description.moonColor)
        setMoonColor(*description.moonColor);
    if (description.phase)
        setPhase(*description.phase);
    setMoonDisplayType(description.moonDisplayType);
}

void TMoon::setBackgroundColor(TColor color)
{
    m_backgroundColor = color;
    repaint();
}

void TMoon::setBorderSize(int size)
{
    m_borderSize = size;
    repaint();
}

void TMoon::setCustomTime(const QString &text)
{
    m_moonDisplayType = mdtUseCustomTime;
    m_customTime = text;
    repaint();
}

void TMoon::setHemisphere(THemisphere hemisphere)
{
    m_hemisphere = hemisphere;
    repaint();
}

void TMoon::setMoonColor(TColor color)
{
    m_moonColor = color;
    repaint();
}

void TMoon::setPhase(long double phase)
{
    m_moonDisplayType = mdtUsePhaseAngle;
    m_phase = phase;
    repaint();
}

void TMoon::setMoonDisplayType(TMoonDisplayType type)
{
    m_moonDisplayType = type;
    repaint();
}

void TMoon::paint()
{
    PaintMoon();
}

long double TMoon::ComputePhase()
{
    switch (m_moonDisplayType) {
    case mdtUseSystemTime: {
        const TDateValue now = SystemClock::now();
        m_customTime = DateForms::current().dateTime(now);
        m_phase = MoonPhase::phaseAt(now);
        return m_phase;
    }
    case mdtUseCustomTime: {
        const TDateValue moment = DateForms::current().parseDateTime(m_customTime);
        m_phase = MoonPhase::phaseAt(moment);
        return m_phase;
    }
    case mdtUsePhaseAngle:
        break;
    }
    return m_phase;
}

void TMoon::PaintMoon()
{
    const MoonDisc::Layout layout{width(), height(), m_borderSize, m_backgroundColor, m_moonColor};
    TCanvas &c = canvas();
    auto draw = [&c](const std::vector<MoonDisc::Figure> &figures) {
        for (const MoonDisc::Figure &f : figures) {
            c.setBrushColor(f.color);
            c.setPenColor(f.color);
            if (f.shape == MoonDisc::Figure::Shape::Rectangle)
                c.rectangle(f.x1, f.y1, f.x2, f.y2);
            else
                c.ellipse(f.x1, f.y1, f.x2, f.y2);
        }
    };

    draw(MoonDisc::backdrop(layout));
    const long double phase = ComputePhase();
    // Only a change is announced: the control paints far more often than
    // the phase moves into another eighth.
    if (const QString words = MoonPhase::phaseName(phase); words != accessibleName())
        setAccessibleName(words);
    long double p = MoonDisc::reduced(phase);
    if (m_hemisphere == heSouthern)
        p = MoonDisc::mirrored(p);
    draw(MoonDisc::shading(layout, p));
}
