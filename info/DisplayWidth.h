// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// How many terminal columns a text takes: most characters one, the wide
// ones of East Asian scripts two, and combining marks, format characters
// (joiners, direction marks) and controls none, as a terminal shows them.
namespace DisplayWidth {

// The columns of one code point: 0, 1 or 2.
int of(char32_t c);

// The columns of a whole text, the sum over its code points; a lone
// surrogate counts as one replacement character.
int of(const QString &text);

// The text with blanks in front to fill `width` columns; a text already as
// wide or wider comes back as it is.
QString alignedRight(const QString &text, int width);

// The text with blanks on both sides to fill `width` columns, the odd blank
// on the right; a text already as wide or wider comes back as it is.
QString centred(const QString &text, int width);

} // namespace DisplayWidth
