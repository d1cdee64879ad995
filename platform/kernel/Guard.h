// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

// Every handler, paint and timer event runs through the guard: a failure ends
// that piece of work, the error box reports it, and the program carries on.
// No exception may cross Qt's event loop.
//
// The box is the platform's error box: the failure's message with a full stop,
// under the application's title, with the error icon and one OK button.
namespace Guard {

// Runs work; a std::exception it throws is reported in the error box.
void run(const std::function<void()> &work) noexcept;
// As run(), for work inside a paint event: the box opens once the paint has
// returned, since a modal box cannot open in the middle of one.
void runPaint(const std::function<void()> &work) noexcept;

// The failure's message with a full stop added when it lacks one.
QString errorText(const std::exception &failure);
// Reports failure in the error box at once.
void report(const std::exception &failure) noexcept;

// Tests take the reports instead of the box; an empty sink restores it.
void setErrorSink(std::function<void(const QString &)> sink);

// The box's caption, and the window it opens over (none: the screen's centre).
void setBoxTitle(const QString &title);
void setBoxOwner(QWidget *owner);

} // namespace Guard
