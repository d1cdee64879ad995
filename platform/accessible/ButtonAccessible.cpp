// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible/ButtonAccessible.h"

#include "controls/TBitBtn.h"

#include <QKeySequence>

namespace {

// "&&" shows one "&"; a single "&" marks the access key and is not shown.
QString withoutAccessMark(const QString &caption)
{
    // At a "&" the loop steps past it and copies whatever follows, so "&Open" gives "Open" and "A
    // && B" gives "A & B". A "&" at the very end has nothing after it and is dropped.
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == u'&')
            continue;
        shown += caption[i];
    }
    return shown;
}

} // namespace

ButtonAccessible::ButtonAccessible(TBitBtn *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

TBitBtn *ButtonAccessible::button() const
{
    return static_cast<TBitBtn *>(widget());
}

// Worked out at each call from the caption, the window and the default flag, so nothing here has
// to be updated when one of them changes.
QKeySequence ButtonAccessible::workingKey() const
{
    const QKeySequence key = TBitBtn::accessKey(button()->caption());
    if (!key.isEmpty() && TBitBtn::accessKeyOwner(button()->window(), key) == button())
        return key;
    return button()->isDefault() ? QKeySequence(Qt::Key_Enter) : QKeySequence();
}

QString ButtonAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // An accessible name is passed on as it stands; only a caption has its marks removed.
        if (!button()->accessibleName().isEmpty())
            return button()->accessibleName();
        return withoutAccessMark(button()->caption());
    case QAccessible::Accelerator:
        // Spelled as the platform shows keys to its users, whereas keyBindingsForAction() gives
        // the portable spelling of the same key.
        return workingKey().toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    state.defaultButton = button()->isDefault();
    return state;
}

QStringList ButtonAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // Offered only while the button is enabled, the same condition that doAction() tests before it
    // clicks. It goes in front of the actions the base class lists.
    if (button()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void ButtonAccessible::doAction(const QString &actionName)
{
    // Pressed as a click would press it, but after the screen reader has its
    // answer: a click may open a modal box.
    if (actionName == pressAction() && button()->isEnabled())
        button()->animateClick();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName != pressAction())
        return {};
    const QKeySequence key = workingKey();
    // Without a key the list itself is empty, rather than holding one empty string.
    if (key.isEmpty())
        return {};
    return {key.toString(QKeySequence::PortableText)};
}
