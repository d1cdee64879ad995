// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class TBitBtn;

// A bitmap button as a screen reader sees it: a push button named by its
// accessible name or else its caption without the "&", described by its hint,
// that can be pressed. Its key is the access key only when that key reaches
// it: of several buttons sharing a key the first in the window's order takes
// it (see TBitBtn), and the others have none. A default button is also
// pressed by Enter.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(TBitBtn *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    TBitBtn *button() const;
    // The access key that presses this button, else Enter for the default
    // button, else an empty sequence.
    QKeySequence workingKey() const;
};
