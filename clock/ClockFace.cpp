// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock/ClockFace.h"

#include <array>
#include <bit>
#include <cmath>

namespace ClockFace {

namespace {

// A cosine or sine times a whole-pixel length, rounded to nearest with ties to
// even: rint follows the default rounding mode, which the program never
// changes (and, unlike nearbyint, need not save and restore the floating-point
// environment around it). The product is far inside the int range for any
// client size.
std::int32_t pixels(long double trig, std::int32_t length)
{
    return static_cast<std::int32_t>(std::rint(trig * static_cast<long double>(length)));
}

// The cosine and sine are taken of the angle as a double, in extended precision.
long double cosOf(double angle)
{
    return std::cos(static_cast<long double>(angle));
}

long double sinOf(double angle)
{
    return std::sin(static_cast<long double>(angle));
}

// The cosine and sine of a hand's angle, kept for the angles met lately: the
// second hand comes back to the same sixty every minute, and each of them
// costs an extended argument reduction.
struct Direction
{
    std::uint64_t angleBits = 0;
    bool known = false;
    long double cos = 0;
    long double sin = 0;
};

const Direction &directionOf(double angle)
{
    thread_local std::array<Direction, 256> kept;
    const auto bits = std::bit_cast<std::uint64_t>(angle);
    Direction &slot = kept[(bits * 0x9E3779B97F4A7C15u) >> 56];   // Fibonacci hashing
    if (!slot.known || slot.angleBits != bits)
        slot = {bits, true, cosOf(angle), sinOf(angle)};
    return slot;
}

} // namespace

Geometry geometry(std::int32_t clientWidth, std::int32_t clientHeight)
{
    Geometry face;
    face.centerX = clientWidth / 2;
    face.centerY = clientHeight / 2;
    face.radius = face.centerY < face.centerX ? face.centerY - 10 : face.centerX - 10;
    return face;
}

std::int32_t dotHalfSize(std::int32_t radius)
{
    return radius / 20 + 1;
}

QPoint dotCenter(int index, const Geometry &face)
{
    const double phi = static_cast<double>((index * kTwoPi) / 12);
    return {face.centerX - pixels(cosOf(phi), face.radius), face.centerY - pixels(sinOf(phi), face.radius)};
}

std::int32_t minuteTipLength(std::int32_t radius)
{
    return radius * 80 / 100;
}

std::int32_t hourTipLength(std::int32_t radius)
{
    return radius * 60 / 100;
}

std::int32_t secondTailLength(std::int32_t radius)
{
    return radius * 30 / 100;
}

double minuteAngle(std::uint16_t minute)
{
    return static_cast<double>((minute * kTwoPi) / 60);
}

double secondAngle(std::uint16_t second)
{
    return static_cast<double>((second * kTwoPi) / 60);
}

double hourAngle(std::uint16_t hour, std::uint16_t minute)
{
    const long double minuteFraction = static_cast<long double>(minute) / 60;   // [0, 59/60]
    return static_cast<double>(((hour + minuteFraction) * kTwoPi) / 12);
}

HandStroke hand(std::int32_t x, std::int32_t y, std::int32_t tipLength, std::int32_t tailLength, double angle)
{
    const double a = static_cast<double>(kThreeHalvesPi + angle);
    const Direction &d = directionOf(a);
    return {{x - pixels(d.cos, tailLength), y - pixels(d.sin, tailLength)},
            {x + pixels(d.cos, tipLength), y + pixels(d.sin, tipLength)}};
}

} // namespace ClockFace
