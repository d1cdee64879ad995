// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

#include <functional>

// A control that shows a caption it draws itself (a panel, a label), as a
// screen reader sees it: static text named by what it shows, unless the
// control has an accessible name of its own. A panel that holds other
// controls groups them instead. The description is the widget's accessible
// description, or its tool-tip.
class CaptionAccessible : public QAccessibleWidget
{
public:
    CaptionAccessible(QWidget *control, std::function<QString()> caption);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;

private:
    std::function<QString()> m_caption;
};
