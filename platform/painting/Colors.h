// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/ColorValues.h"

#include <QColor>

// The colour as Qt draws it; system colours are taken from the application's
// palette (so they need a QGuiApplication).
QColor toQColor(TColor color);
