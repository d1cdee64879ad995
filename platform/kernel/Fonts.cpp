// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <qpa/qplatformfontdatabase.h>

namespace {

// Fontconfig maps Arial onto Liberation Sans by metric alias; "MS Sans Serif"
// it knows nothing of and would give DejaVu Sans, which is a good deal wider
// and would break captions sized for the original face. Both names are
// therefore made other names of the first of these faces that is installed.
//
// They are registered as aliases of that family in Qt's font database rather
// than as substitutes (QFont::insertSubstitutions): a name the database does
// not hold is looked up, missed and given a fallback list of its own before
// its substitutes are tried, and a font with substitutes carries them as
// fallback families, for which Qt builds yet another list on every face it
// loads. An alias is found on the first lookup, and the face is the one the
// substitute gave. The database forgets aliases when it is rebuilt (a font
// added to the system), so they are registered again each time.
void registerAliases()
{
    const QStringList faces{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                            QStringLiteral("Nimbus Sans")};
    // families() fills the database first, which the registration needs;
    // hasFamily() would also ask fontconfig to resolve each name.
    const QStringList installed = QFontDatabase::families();
    for (const QString &face : faces) {
        if (installed.contains(face)) {
            QPlatformFontDatabase::registerAliasToFontFamily(face, QStringLiteral("Arial"));
            QPlatformFontDatabase::registerAliasToFontFamily(face, QStringLiteral("MS Sans Serif"));
            return;
        }
    }
}

void installAliases()
{
    registerAliases();
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, &registerAliases);
}

} // namespace

QFont makeFont(const QString &family, int pixelHeight, TFontStyle style)
{
    // Once, at the first call made with the application object in place
    // (fonts are made in the GUI thread only).
    static bool aliasesInstalled = false;
    if (!aliasesInstalled && qGuiApp) {
        installAliases();
        aliasesInstalled = true;
    }

    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setWeight(style == fsBold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
