// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible/CaptionAccessible.h"

#include <QWidget>

// Answers from the live widget at each question: the name from the stored callback, the role from
// whether the widget has direct child widgets at that moment.
CaptionAccessible::CaptionAccessible(QWidget *control, std::function<QString()> caption)
    : QAccessibleWidget(control, QAccessible::StaticText)
    , m_caption(std::move(caption))
{
}

QString CaptionAccessible::text(QAccessible::Text t) const
{
    // The callback must hold a function, since calling an empty std::function throws.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return m_caption();
    return QAccessibleWidget::text(t);
}

QAccessible::Role CaptionAccessible::role() const
{
    const bool holdsControls = !widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty();
    return holdsControls ? QAccessible::Grouping : QAccessible::StaticText;
}
