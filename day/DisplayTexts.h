// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dates/DateValue.h"

#include <QString>

// The texts the main window shows for a date, shared by the window and the
// command-line companion. Numbers are plain decimal digits; dates use the
// current locale's forms.
namespace DisplayTexts {

struct Verdict
{
    QString line;   // "Il <year> ..."
    bool leap;      // the window shows a leap year's verdict in red
};

// "Settimana Nr:.. <week> dell'anno <year>"
QString weekLine(TDateValue date);

// "  La S.Pasqua del <year> ricorre il giorno .... <short date of Easter>"
QString easterLine(int year);

// " Calcolo dell' anno bisestile :  "
QString leapHeading();

// The verdict the date display update writes.
Verdict leapVerdict(int year);

// The verdict the window writes once at start-up, in its own wording.
Verdict startupVerdict(int year);

} // namespace DisplayTexts
