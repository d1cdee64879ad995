// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/PlaceSetting.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kKey = u"luogo"_s;

// "Milano", "Milano o Monza", "Andria, Barletta o Trani".
QString alternatives(const QStringList &names)
{
    if (names.size() < 2)
        return names.value(0);
    return names.mid(0, names.size() - 1).join(u", "_s) + u" o "_s + names.last();
}

} // namespace

namespace PlaceSetting {

QString path()
{
    // GenericConfigLocation follows XDG_CONFIG_HOME, and ~/.config without it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/orvenda/orvenda.conf"_s;
}

std::variant<Place, QString> load()
{
    const QSettings settings(path(), QSettings::IniFormat);
    // An INI value with a comma outside quotes is a list to QSettings: the
    // coordinates a user writes by hand, luogo=69.65,18.96, come back in two
    // parts (save() writes them quoted).
    const QVariant value = settings.value(kKey);
    const QString saved = value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',') : value.toString();
    if (saved.isEmpty())
        return DefaultPlace();
    if (const std::optional<Place> place = FindPlace(saved))
        return *place;
    return saved;
}

QString save(const Place &place)
{
    QSettings settings(path(), QSettings::IniFormat);
    settings.setValue(kKey, place.name);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return u"impossibile scrivere %1"_s.arg(QDir::toNativeSeparators(path()));
    return {};
}

QString unknownPlace(const QString &text, const QString &quoted)
{
    const QStringList closest = ClosestPlaces(text);
    const bool ambiguous = closest.size() > 1 && !FindPlace(text) && text.trimmed().size() == 2;
    QString line = (ambiguous ? u"luogo ambiguo %1"_s : u"luogo sconosciuto %1"_s).arg(quoted);
    // Two numbers FindPlace did not take are coordinates off the globe.
    static const QRegularExpression numbers(u"^\\s*[+-]?\\d+(?:\\.\\d+)?\\s*,\\s*[+-]?\\d+(?:\\.\\d+)?\\s*$"_s);
    if (numbers.match(text).hasMatch())
        return line + u": la latitudine va da -90 a 90, la longitudine da -180 a 180"_s;
    if (!closest.isEmpty())
        line += u": forse "_s + alternatives(closest) + u'?';
    return line;
}

} // namespace PlaceSetting
