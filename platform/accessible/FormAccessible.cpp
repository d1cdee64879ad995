// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible/FormAccessible.h"

#include "kernel/Accessibility.h"

#include <QWidget>

FormAccessible::FormAccessible(QWidget *form)
    : ReadOnlyTextAccessible(form, QAccessible::Window)
{
    // QWidget says nothing to a screen reader when its title changes; one made
    // only when a screen reader first asks would otherwise keep the old name.
    QObject::connect(form, &QWidget::windowTitleChanged, form, [form] { Accessibility::announceCaption(form); });
}

QString FormAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value && hasContent())
        return content();
    return QAccessibleWidget::text(t);
}

QString FormAccessible::content() const
{
    return Accessibility::spokenText(widget());
}

bool FormAccessible::hasContent() const
{
    return Accessibility::hasSpokenText(widget());
}
