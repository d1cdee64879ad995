// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock/TimeWords.h"

using namespace Qt::Literals::StringLiterals;

namespace TimeWords {

QString say(int hour, int minute)
{
    // Midday, midnight and one o'clock are singular in Italian ("è l'una"),
    // every other hour plural ("sono le 10").
    QString words;
    if (hour == 0)
        words = u"È mezzanotte"_s;
    else if (hour == 12)
        words = u"È mezzogiorno"_s;
    else if (hour == 1)
        words = u"È l'una"_s;
    else
        words = u"Sono le %1"_s.arg(hour);
    if (minute == 1)
        words += u" e 1 minuto"_s;
    else if (minute > 1)
        words += u" e %1 minuti"_s.arg(minute);
    return words;
}

} // namespace TimeWords
