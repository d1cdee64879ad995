// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/Places.h"

#include <QString>

#include <variant>

// The user's place, set once for the window and the companion alike: the
// key "luogo" of $XDG_CONFIG_HOME/orvenda/orvenda.conf (~/.config when the
// variable is unset or empty), an INI file read and written through
// QSettings. The value is what FindPlace reads: a name, a province code or
// "LAT,LON".
namespace PlaceSetting {

// The file's path, whether or not it exists.
QString path();

// The saved place; Rome (DefaultPlace) when there is no file or no key. A
// value that names no place comes back as the text saved, for the caller
// to report (unknownPlace) as it reports errors.
std::variant<Place, QString> load();

// Saves a place under the key, keeping the file's other keys, and says
// whether it was written: an empty text, or in words why not.
QString save(const Place &place);

// "luogo sconosciuto 'Milan': forse Milano?" for a text that names no
// place, or "luogo ambiguo 'BT': Andria, Barletta o Trani?" for a
// province code of several capoluoghi, or "luogo sconosciuto '91,0': la
// latitudine va da -90 a 90, ..." for coordinates off the globe; quoted is
// the text as the error line shows it.
QString unknownPlace(const QString &text, const QString &quoted);

} // namespace PlaceSetting
