// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icon as PNG files for the desktop's icon theme: the
// same 16 x 16 and 32 x 32 pictures the program shows in its own windows.
//
// usage: write-icons <16 x 16 file> <32 x 32 file>

#include "app/Artwork.h"

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: write-icons <16 x 16 file> <32 x 32 file>\n", stderr);
        return 2;
    }
    const QImage icons[] = {Artwork::icon16(), Artwork::icon32()};
    for (int i = 0; i < 2; ++i) {
        if (!icons[i].save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
            std::fprintf(stderr, "write-icons: cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
