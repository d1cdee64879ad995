// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QObject;

// An event binding: the handler a control calls, with itself as the sender.
using TNotifyEvent = std::function<void(QObject *sender)>;
