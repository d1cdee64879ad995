// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/Accessibility.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>

namespace {

// Kept on the window itself, so it dies with it.
constexpr char kSpokenText[] = "orvendaSpokenText";

std::function<void(QAccessibleEvent &)> &listener()
{
    static std::function<void(QAccessibleEvent &)> heard;
    return heard;
}

} // namespace

namespace Accessibility {

void announceCaption(QWidget *control)
{
    if (!control->accessibleName().isEmpty())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    announce(event);
}

void announce(QAccessibleEvent &event)
{
    if (listener())
        listener()(event);
    QAccessible::updateAccessibility(&event);
}

void setSpokenText(QWidget *window, const QString &text)
{
    const QVariant old = window->property(kSpokenText);
    if (old.isValid() && old.toString() == text)
        return;
    window->setProperty(kSpokenText, text);
    QAccessibleTextUpdateEvent event(window, 0, old.toString(), text);
    announce(event);
}

QString spokenText(const QWidget *window)
{
    return window->property(kSpokenText).toString();
}

bool hasSpokenText(const QWidget *window)
{
    return window->property(kSpokenText).isValid();
}

void setListener(std::function<void(QAccessibleEvent &)> heard)
{
    listener() = std::move(heard);
}

} // namespace Accessibility
