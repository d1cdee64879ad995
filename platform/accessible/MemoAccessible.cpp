#include "accessible/MemoAccessible.h"

#include "controls/TMemo.h"

#include <QTextCursor>

MemoAccessible::MemoAccessible(TMemo *memo)
    : QAccessibleWidget(memo, QAccessible::EditableText)
{
}

TMemo *MemoAccessible::memo() const
{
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
        return memo()->toPlainText();
    return QAccessibleWidget::text(t);
}

int MemoAccessible::childCount() const
{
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

void *MemoAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void MemoAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const QTextCursor cursor = memo()->textCursor();
    const bool any = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = any ? cursor.selectionStart() : 0;
    *endOffset = any ? cursor.selectionEnd() : 0;
}

int MemoAccessible::selectionCount() const
{
    return memo()->textCursor().hasSelection() ? 1 : 0;
}

// Read-only for a screen reader: the caret and the selection stay the user's.
void MemoAccessible::addSelection(int, int) {}
void MemoAccessible::removeSelection(int) {}
void MemoAccessible::setSelection(int, int, int) {}
void MemoAccessible::setCursorPosition(int) {}

int MemoAccessible::cursorPosition() const
{
    return memo()->textCursor().position();
}

QString MemoAccessible::text(int startOffset, int endOffset) const
{
    const QString all = memo()->toPlainText();
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    if (startOffset < 0 || startOffset >= endOffset)
        return QString();
    return all.mid(startOffset, endOffset - startOffset);
}

int MemoAccessible::characterCount() const
{
    return int(memo()->toPlainText().size());
}

QRect MemoAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return QRect();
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
    if (!memo()->viewport()->rect().contains(local))
        return -1;
    return memo()->cursorForPosition(local).position();
}

void MemoAccessible::scrollToSubstring(int, int) {}

QString MemoAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}
