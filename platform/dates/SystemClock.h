// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dates/DateValue.h"

#include <functional>

// The program's only ways to the outside clock: the current local date and time
// and a pause of the calling thread. Tests put their own in place.
namespace SystemClock {

// The current local date and time.
TDateValue now();

// Blocks the calling thread for the given milliseconds: no event is processed.
void pause(int msec);

// Replace the sources; an empty function restores the real one.
void setNowSource(std::function<TDateValue()> source);
void setPauseSink(std::function<void(int)> sink);

} // namespace SystemClock
