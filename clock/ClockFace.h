// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

#include <cstdint>

// The clock face's arithmetic, kept apart from the window so that every pixel
// can be checked without a display.
//
// Floating point is worked in 80-bit extended precision, each operation rounded
// to nearest, in the order the functions state. Each angle, once formed, is
// rounded to a double; its cosine and sine are taken of that double in extended
// precision, and a pixel offset is such a cosine or sine times a whole-pixel
// length rounded to the nearest integer, ties to the even one. Doubles alone
// would move several dots of the 267 x 258 face by a pixel: their products lie
// within 1e-13 of a half.
namespace ClockFace {

// 2 pi and 3 pi / 2 as the nearest extended values.
inline constexpr long double kTwoPi = 6.283185307179586477L;
inline constexpr long double kThreeHalvesPi = 4.712388980384689858L;

// Centre and radius of the face in client pixels.
struct Geometry
{
    std::int32_t centerX = 0;
    std::int32_t centerY = 0;
    std::int32_t radius = 0;
};

// One hand: the pen moves to `from` and a line is drawn to `to`.
struct HandStroke
{
    QPoint from;
    QPoint to;
};

// The centre of the client area, and a radius 10 pixels short of the nearer
// edge: width div 2 and height div 2, the smaller less 10 (both less 10 when
// they are equal). Sizes are not negative.
Geometry geometry(std::int32_t clientWidth, std::int32_t clientHeight);

// Half the side of a dot's bounding box: radius div 20 + 1.
std::int32_t dotHalfSize(std::int32_t radius);

// The centre of dot `index` (0 to 11): (index x 2 pi) / 12, measured from
// 9 o'clock and running clockwise, so dot 3 stands at 12 o'clock.
QPoint dotCenter(int index, const Geometry &face);

// Tip and tail lengths in pixels, divisions truncating.
std::int32_t minuteTipLength(std::int32_t radius);   // radius x 80 div 100
std::int32_t hourTipLength(std::int32_t radius);     // radius x 60 div 100
std::int32_t secondTailLength(std::int32_t radius);  // radius x 30 div 100

// Hand angles in radians, clockwise from 12 o'clock, each rounded to a double.
double minuteAngle(std::uint16_t minute);                      // (minute x 2 pi) / 60
double secondAngle(std::uint16_t second);                      // (second x 2 pi) / 60
double hourAngle(std::uint16_t hour, std::uint16_t minute);    // ((hour + minute / 60) x 2 pi) / 12, hour 0 to 23

// A hand about the centre (x, y): with a := 3 pi / 2 + angle (rounded to a
// double), from (x - round(cos a x tail), y - round(sin a x tail)) to
// (x + round(cos a x tip), y + round(sin a x tip)). Angle 0 points straight up;
// the tail lies beyond the centre; a tail of 0 starts the line at the centre.
HandStroke hand(std::int32_t x, std::int32_t y, std::int32_t tipLength, std::int32_t tailLength, double angle);

} // namespace ClockFace
