// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

// What has been drawn into one window or pixmap, pixel by pixel: the
// benchmarks' test of a first frame, which is the moment the drawings have
// covered the whole of it.
class Coverage
{
public:
    // Marks the rectangle, clipped to a drawable of the given size; true once
    // every pixel of it has been drawn. A new size starts the marks afresh.
    bool add(int x, int y, int w, int h, int drawableWidth, int drawableHeight);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<unsigned char> m_drawn;
    std::int64_t m_count = 0;
};
