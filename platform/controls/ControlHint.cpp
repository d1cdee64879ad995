// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ControlHint.h"

#include <QWidget>

// Text and flag are stored separately and both setters end in apply(), so they can be called in
// either order.
void ControlHint::setText(const QString &text)
{
    m_text = text;
    m_control.setAccessibleDescription(text);
    apply();
}

void ControlHint::setShown(bool shown)
{
    m_shown = shown;
    apply();
}

void ControlHint::apply()
{
    m_control.setToolTip(m_shown ? m_text : QString());
}
