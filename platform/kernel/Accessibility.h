// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QAccessibleEvent;
class QString;
class QWidget;

// What our controls tell a screen reader as they change. How each control
// looks to it is the business of accessible/AccessibleFactory.
namespace Accessibility {

// Passes a change on to QAccessible, which sends it to the screen reader if
// one listens and drops it otherwise.
void announce(QAccessibleEvent &event);

// After a caption write: announces that the control's name changed, unless
// it has an accessible name of its own, which the caption leaves alone.
void announceCaption(QWidget *control);

// A text a screen reader reads in a window that draws what it shows (the
// clock's time in words). Writing a text that differs from the last one
// announces the change; writing the same one again says nothing, so a window
// may write it at every tick. Windows that never write one have none.
void setSpokenText(QWidget *window, const QString &text);
QString spokenText(const QWidget *window);
bool hasSpokenText(const QWidget *window);

// Tests hear every announcement as well, since without a screen reader
// QAccessible lets none through; an empty listener ends that.
void setListener(std::function<void(QAccessibleEvent &)> listener);

} // namespace Accessibility
