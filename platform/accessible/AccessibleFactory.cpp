// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible/AccessibleFactory.h"

#include "accessible/ButtonAccessible.h"
#include "accessible/CalendarAccessible.h"
#include "accessible/CaptionAccessible.h"
#include "accessible/FormAccessible.h"
#include "accessible/MemoAccessible.h"
#include "controls/TBitBtn.h"
#include "controls/TCalendar.h"
#include "controls/TGraphicControl.h"
#include "controls/TLabel.h"
#include "controls/TMemo.h"
#include "controls/TPanel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// QAccessible asks with each class name of the object in turn, the most
// derived first, so a TMoon comes here as "TGraphicControl".
QAccessibleInterface *controlInterface(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(TCalendar::staticMetaObject.className()))
        return new CalendarAccessible(static_cast<TCalendar *>(object));
    if (className == QLatin1StringView(TPanel::staticMetaObject.className())) {
        auto *panel = static_cast<TPanel *>(object);
        return new CaptionAccessible(panel, [panel] { return panel->caption(); });
    }
    if (className == QLatin1StringView(TLabel::staticMetaObject.className())) {
        auto *label = static_cast<TLabel *>(object);
        return new CaptionAccessible(label, [label] { return label->caption(); });
    }
    if (className == QLatin1StringView(TBitBtn::staticMetaObject.className()))
        return new ButtonAccessible(static_cast<TBitBtn *>(object));
    if (className == QLatin1StringView(TMemo::staticMetaObject.className()))
        return new MemoAccessible(static_cast<TMemo *>(object));
    if (className == QLatin1StringView(TGraphicControl::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<TGraphicControl *>(object), QAccessible::Graphic);
    // Windows are made above this layer; the name is all it needs of them.
    if (className == QLatin1StringView("TForm"))
        return new FormAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

namespace AccessibleFactory {

void install()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(controlInterface);
        return true;
    }();
}

} // namespace AccessibleFactory
