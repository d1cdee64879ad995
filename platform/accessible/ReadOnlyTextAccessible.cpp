// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible/ReadOnlyTextAccessible.h"

ReadOnlyTextAccessible::ReadOnlyTextAccessible(QWidget *control, QAccessible::Role role)
    : QAccessibleWidget(control, role)
{
}

void *ReadOnlyTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface && hasContent())
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void ReadOnlyTextAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int ReadOnlyTextAccessible::selectionCount() const
{
    return 0;
}

// The text is the program's to write; a screen reader only reads it.
void ReadOnlyTextAccessible::addSelection(int, int) {}
void ReadOnlyTextAccessible::removeSelection(int) {}
void ReadOnlyTextAccessible::setSelection(int, int, int) {}
void ReadOnlyTextAccessible::setCursorPosition(int) {}
void ReadOnlyTextAccessible::scrollToSubstring(int, int) {}

int ReadOnlyTextAccessible::cursorPosition() const
{
    return 0;
}

// An end of -1 (or beyond the text) is the end of the text.
QString ReadOnlyTextAccessible::text(int startOffset, int endOffset) const
{
    const QString all = content();
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    if (startOffset < 0 || startOffset >= endOffset)
        return QString();
    return all.mid(startOffset, endOffset - startOffset);
}

int ReadOnlyTextAccessible::characterCount() const
{
    return int(content().size());
}

QRect ReadOnlyTextAccessible::characterRect(int) const
{
    return QRect();
}

int ReadOnlyTextAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

// One run of plain text, without attributes.
QString ReadOnlyTextAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}
