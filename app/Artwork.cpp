// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Artwork.h"

#include "painting/GlyphStrip.h"

namespace {

// Hand-drawn 16 x 16 pictures in XPM form; 'o' is the transparent olive.
// Every picture keeps its bottom-left pixel olive, since that pixel names the
// transparent colour of the whole strip.

const char *const kArrowLeft[] = {
    "16 16 4 1",
    "o c #808000",
    "k c #000000",
    "r c #FF0000",
    "w c #FFFFFF",
    "oooooooooooooooo",
    "oooooookoooooooo",
    "ooooookkoooooooo",
    "oooookrkoooooooo",
    "ooookrrkkkkkkkko",
    "oookrrrrrrrrrrko",
    "ookrrrrrrrrrrrko",
    "okrrrrrrrrrrrrko",
    "ookrrrrrrrrrrrko",
    "oookrrrrrrrrrrko",
    "ooookrrkkkkkkkko",
    "oooookrkoooooooo",
    "ooooookkoooooooo",
    "oooooookoooooooo",
    "oooooooooooooooo",
    "oooooooooooooooo",
};

const char *const kClockFace[] = {
    "16 16 5 1",
    "o c #808000",
    "k c #000000",
    "r c #FF0000",
    "w c #FFFFFF",
    "b c #0000FF",
    "ooooorrrrroooooo",
    "ooorrwwwwwrroooo",
    "oorwwwwbwwwwrooo",
    "orwwwwwwwwwwwroo",
    "orwwwwwkwwwwwroo",
    "rwwwwwwkwwwwwwro",
    "rwwwwwwkwwwwwwro",
    "rwbwwwwkkkkwbwro",
    "rwwwwwwwwwwwwwro",
    "rwwwwwwwwwwwwwro",
    "orwwwwwwwwwwwroo",
    "orwwwwwwwwwwwroo",
    "oorwwwwbwwwwrooo",
    "ooorrwwwwwrroooo",
    "ooooorrrrroooooo",
    "oooooooooooooooo",
};

const char *const kDoor[] = {
    "16 16 5 1",
    "o c #808000",
    "k c #000000",
    "m c #800000",
    "c c #00FFFF",
    "y c #FFFF00",
    "oooooooooooooooo",
    "ookkkkkkkkkkkooo",
    "ookmmmmmmmmmkooo",
    "ookmmcccccmmkooo",
    "ookmmcccccmmkooo",
    "ookmmcccccmmkooo",
    "ookmmcccccmmkooo",
    "ookmmmmmmmmmkooo",
    "ookmmmmmmmmmkooo",
    "ookmmmmmmmyykooo",
    "ookmmmmmmmyykooo",
    "ookmmmmmmmmmkooo",
    "ookmmmmmmmmmkooo",
    "ookmmmmmmmmmkooo",
    "ookkkkkkkkkkkooo",
    "oooooooooooooooo",
};

const char *const kEnvelope[] = {
    "16 16 6 1",
    "o c #808000",
    "k c #000000",
    "w c #FFFFFF",
    "n c #000080",
    "r c #FF0000",
    "g c #008000",
    "oooooooooooooooo",
    "oooooooooooooooo",
    "okkkkkkkkkkkkkko",
    "okwwwwwwwwrrrwko",
    "okwwwwwwwwrgrwko",
    "okwwwwwwwwrrrwko",
    "okwwwwwwwwwwwwko",
    "okwwnnnnnnnwwwko",
    "okwwwwwwwwwwwwko",
    "okwwnnnnnnwwwwko",
    "okwwwwwwwwwwwwko",
    "okwwnnnnnwwwwwko",
    "okwwwwwwwwwwwwko",
    "okkkkkkkkkkkkkko",
    "oooooooooooooooo",
    "oooooooooooooooo",
};

// The letters C and P of the program's name, dark on yellow.
const char *const kIcon[] = {
    "16 16 2 1",
    "y c #FFFF00",
    "k c #000080",
    "yyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyy",
    "yyykkkyyykkkkyyy",
    "yykyyykyykyyykyy",
    "yykyyyyyykyyykyy",
    "yykyyyyyykyyykyy",
    "yykyyyyyykkkkyyy",
    "yykyyyyyykyyyyyy",
    "yykyyyyyykyyyyyy",
    "yykyyykyykyyyyyy",
    "yyykkkyyykyyyyyy",
    "yyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyy",
};

QImage fromXpm(const char *const *xpm)
{
    return QImage(xpm).convertToFormat(QImage::Format_RGB32);
}

// The 32 x 32 icon: every pixel of the 16 x 16 one as a block of four.
QImage doubled(const QImage &small)
{
    return small.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage strip(const char *const *xpm)
{
    return GlyphStrip::withDisabledImage(fromXpm(xpm));
}

} // namespace

QImage Artwork::arrowLeft()
{
    return strip(kArrowLeft);
}

QImage Artwork::arrowRight()
{
    return GlyphStrip::withDisabledImage(fromXpm(kArrowLeft).mirrored(true, false));
}

QImage Artwork::clockFace()
{
    return strip(kClockFace);
}

QImage Artwork::door()
{
    return strip(kDoor);
}

QImage Artwork::envelope()
{
    return strip(kEnvelope);
}

QImage Artwork::icon16()
{
    return fromXpm(kIcon);
}

QImage Artwork::icon32()
{
    return doubled(icon16());
}

QIcon Artwork::icon()
{
    // One reading of the picture for both sizes.
    const QImage small = icon16();
    QIcon result;
    result.addPixmap(QPixmap::fromImage(small));
    result.addPixmap(QPixmap::fromImage(doubled(small)));
    return result;
}
