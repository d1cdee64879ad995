// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What `orvenda-info --help` prints, in Italian as the rest of the program.
namespace HelpText {

// The whole text, its last line ended.
QString text();

} // namespace HelpText
