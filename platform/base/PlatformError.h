// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// The one failure the platform layer raises: a conversion that cannot be made
// (a date that does not exist, a text that is no date) or an invalid
// floating-point operation. The message is shown to the user as it stands.
class PlatformError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Messages shared by several callers.
inline constexpr const char *kInvalidDateEncode = "Invalid argument to date encode";
inline constexpr const char *kInvalidFloatOp = "Invalid floating point operation";
