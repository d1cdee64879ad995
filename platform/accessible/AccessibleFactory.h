// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Our controls as a screen reader sees them. Qt knows its own widgets; for the
// controls this layer draws itself, install() teaches QAccessible that
//   TForm           is a window, named by its caption (FormAccessible),
//   TBitBtn         is a push button (ButtonAccessible),
//   TMemo           is read-only multi-line text (MemoAccessible),
//   TCalendar       is a table of its cells (CalendarAccessible),
//   TPanel, TLabel  are static text named by their caption (CaptionAccessible),
//   TGraphicControl is a picture, named by its accessible name.
// The application object installs it when it is made.
namespace AccessibleFactory {

// Idempotent.
void install();

} // namespace AccessibleFactory
