// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/Fonts.h"

#include <QStringList>

namespace {

// Fontconfig already maps Arial onto Liberation Sans by metric alias; "MS Sans
// Serif" it knows nothing of and would give DejaVu Sans, which is a good deal
// wider and would break captions sized for the original face.
void installSubstitutes()
{
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                           QStringLiteral("Nimbus Sans")};
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
}

} // namespace

QFont makeFont(const QString &family, int pixelHeight, TFontStyle style)
{
    static const bool substitutesInstalled = (installSubstitutes(), true);
    Q_UNUSED(substitutesInstalled);

    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setWeight(style == fsBold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
