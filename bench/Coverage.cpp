// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/Coverage.h"

#include <algorithm>

bool Coverage::add(int x, int y, int w, int h, int drawableWidth, int drawableHeight)
{
    if (drawableWidth != m_width || drawableHeight != m_height) {
        m_width = drawableWidth;
        m_height = drawableHeight;
        m_drawn.assign(std::size_t(std::max(m_width, 0)) * std::size_t(std::max(m_height, 0)), 0);
        m_count = 0;
    }
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + w, m_width);
    const int bottom = std::min(y + h, m_height);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            unsigned char &pixel = m_drawn[std::size_t(row) * std::size_t(m_width) + std::size_t(column)];
            m_count += pixel == 0;
            pixel = 1;
        }
    }
    return m_width > 0 && m_height > 0 && m_count == std::int64_t(m_width) * m_height;
}
