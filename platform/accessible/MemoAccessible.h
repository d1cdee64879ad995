// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accessible/ReadOnlyTextAccessible.h"

class TMemo;

// A text box as a screen reader sees it: multi-line text it reads, with the
// caret and selection the box has, named and described by its accessible
// name and description. The program writes these boxes; a screen reader is
// told they are read-only. Qt's parts of the box (its viewport and scroll-bar
// holders, never shown) are not offered as children.
class MemoAccessible : public ReadOnlyTextAccessible
{
public:
    explicit MemoAccessible(TMemo *memo);

    // QAccessibleInterface
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    using ReadOnlyTextAccessible::text;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    // QAccessibleTextInterface: the box's own caret, selection and places.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    int cursorPosition() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;

protected:
    QString content() const override;

private:
    TMemo *memo() const;
};
