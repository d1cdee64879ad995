// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A library as some the program loads are: it keeps a block that only its own
// data points to, for as long as it is loaded.

#include <cstdlib>

extern "C" {

void *keptBlock = nullptr;

void keepBlock()
{
    keptBlock = std::realloc(keptBlock, 128);
}

} // extern "C"
