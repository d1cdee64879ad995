// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The table of places as `orvenda-info --luoghi` lists it, in Italian.
namespace PlaceList {

// A heading and one line per place of Places(), in the table's order: the
// name, the province's code, the patron and the patron's day in words
// (dayText), in columns aligned as a terminal shows them.
QStringList lines();

// A day of the table's rule syntax in words: "7 dicembre", "1° maggio",
// "prima domenica di agosto", "primo martedì di maggio", "giovedì dopo la
// seconda domenica di maggio", "50 giorni dopo Pasqua"; the rule itself when
// it does not parse.
QString dayText(const QString &rule);

} // namespace PlaceList
