// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The time as a screen reader says it in Italian, to the minute: "Sono le 10
// e 8 minuti", "È l'una e 1 minuto", "È mezzogiorno", "È mezzanotte e 5
// minuti". Hours count from 0 to 23 as a digital clock does; hour in [0, 23],
// minute in [0, 59].
namespace TimeWords {

QString say(int hour, int minute);

} // namespace TimeWords
