// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible/MemoAccessible.h"

#include "controls/TMemo.h"

#include <QTextCursor>

// Reads the text, caret and selection from the memo at every question and keeps no copy, so the
// answers follow the box as it changes. Offsets count QChars in the plain text, and places on the
// screen are converted between the viewport's coordinates and global ones.
MemoAccessible::MemoAccessible(TMemo *memo)
    : ReadOnlyTextAccessible(memo, QAccessible::EditableText)
{
}

TMemo *MemoAccessible::memo() const
{
    // The constructor accepts nothing but a TMemo, so the cast needs no check.
    return static_cast<TMemo *>(widget());
}

QAccessible::State MemoAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.multiLine = true;
    return state;
}

QString MemoAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return content();
    return QAccessibleWidget::text(t);
}

int MemoAccessible::childCount() const
{
    // The four child methods must agree: no children, no index, nothing at a point.
    return 0;
}

QAccessibleInterface *MemoAccessible::child(int) const
{
    return nullptr;
}

int MemoAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *MemoAccessible::childAt(int, int) const
{
    return nullptr;
}

void MemoAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const QTextCursor cursor = memo()->textCursor();
    // The box has at most one selection, number 0; another number, or no selection, gives the
    // empty range 0 to 0.
    const bool any = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = any ? cursor.selectionStart() : 0;
    *endOffset = any ? cursor.selectionEnd() : 0;
}

int MemoAccessible::selectionCount() const
{
    return memo()->textCursor().hasSelection() ? 1 : 0;
}

int MemoAccessible::cursorPosition() const
{
    return memo()->textCursor().position();
}

QRect MemoAccessible::characterRect(int offset) const
{
    // The end offset is valid for the caret but has no character: in "abc", 3 gives an empty
    // rectangle, where at(3) would be out of range.
    if (offset < 0 || offset >= characterCount())
        return QRect();
    // A cursor of its own on the document measures the place without moving the user's caret.
    QTextCursor cursor(memo()->document());
    cursor.setPosition(offset);
    const QRect caret = memo()->cursorRect(cursor);
    const int width = memo()->fontMetrics().horizontalAdvance(memo()->toPlainText().at(offset));
    const QPoint topLeft = memo()->viewport()->mapToGlobal(caret.topLeft());
    return QRect(topLeft, QSize(width, caret.height()));
}

int MemoAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = memo()->viewport()->mapFromGlobal(point);
    // cursorForPosition finds the nearest place even for a point outside, so that case is answered
    // first.
    if (!memo()->viewport()->rect().contains(local))
        return -1;
    return memo()->cursorForPosition(local).position();
}

QString MemoAccessible::content() const
{
    return memo()->toPlainText();
}
