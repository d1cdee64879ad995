// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painting/ButtonFace.h"

ButtonFace ButtonFace::arrange(QSize client, QSize glyph, QSize text, TButtonLayout layout, int spacing)
{
    const bool hasGlyph = !glyph.isEmpty();
    const bool hasText = !text.isEmpty();
    const int glyphWidth = hasGlyph ? glyph.width() : 0;
    const int textWidth = hasText ? text.width() : 0;
    const int gap = hasGlyph && hasText ? spacing : 0;

    // Division rounds toward zero, so a pair wider than the button overhangs
    // both edges by about the same amount.
    const int left = (client.width() - (glyphWidth + gap + textWidth)) / 2;
    const int glyphLeft = layout == blGlyphLeft ? left : left + textWidth + gap;
    const int textLeft = layout == blGlyphLeft ? left + glyphWidth + gap : left;

    ButtonFace face;
    if (hasGlyph)
        face.glyph = QRect(QPoint(glyphLeft, (client.height() - glyph.height()) / 2), glyph);
    if (hasText)
        face.text = QRect(QPoint(textLeft, (client.height() - text.height()) / 2), text);
    return face;
}
