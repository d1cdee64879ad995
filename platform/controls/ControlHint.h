// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// A control's hint: a screen reader always gets its text as the control's
// description; the tool-tip shows it only while it is shown.
class ControlHint
{
public:
    // The control must outlive the hint; it is the control's member.
    explicit ControlHint(QWidget &control)
        : m_control(control)
    {
    }

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool shown() const { return m_shown; }
    void setShown(bool shown);

private:
    void apply();

    QWidget &m_control;
    QString m_text;
    bool m_shown = false;
};
