// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accessible/ReadOnlyTextAccessible.h"

// A window as a screen reader sees it: named by its caption, and saying so
// whenever the caption changes (the main window's caption carries the week of
// the year). A window that draws what it shows and has a spoken text (see
// Accessibility::setSpokenText, the clock's time in words) offers that text
// as its value and through the text interface, read-only.
class FormAccessible : public ReadOnlyTextAccessible
{
public:
    explicit FormAccessible(QWidget *form);

    QString text(QAccessible::Text t) const override;
    using ReadOnlyTextAccessible::text;

protected:
    QString content() const override;
    bool hasContent() const override;
};
