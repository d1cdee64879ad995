// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>

// The main window's pictures. Button pictures are 32 x 16 strips of two
// 16 x 16 images, the normal one and the disabled one, on olive (128, 128, 0),
// the colour a bitmap button draws transparent. The icon is the program's own
// mark: dark letters on a yellow ground, in 16 x 16 and 32 x 32.
class Artwork
{
public:
    static QImage arrowLeft();    // red arrow, black outline, pointing left
    static QImage arrowRight();   // the same arrow pointing right
    static QImage clockFace();    // white dial, red rim, blue hour marks, black hands
    static QImage door();         // dark red door, cyan pane, yellow knob
    static QImage envelope();     // white envelope, lines of writing, a stamp

    static QImage icon16();
    static QImage icon32();
    static QIcon icon();
};
