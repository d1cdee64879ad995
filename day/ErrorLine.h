// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A text from outside (an argument, a saved setting, a path from the
// environment) as an error line echoes it: on that one line, whatever it
// holds, so that a terminal or a session log shows one complaint as one line.
namespace ErrorLine {

// The text with each control character (C0, C1, DEL) and each of Unicode's
// line and paragraph separators, which terminals and log readers take for a
// line end too, shown as '?'.
QString oneLine(const QString &text);

// The same between apostrophes: "'Milan'".
QString quoted(const QString &text);

} // namespace ErrorLine
