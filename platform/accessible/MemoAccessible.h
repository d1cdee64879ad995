#pragma once

#include <QAccessibleWidget>

class TMemo;

// A text box as a screen reader sees it: multi-line text it reads, with the
// caret and selection the box has, named and described by its accessible
// name and description. The program writes these boxes; a screen reader is
// told they are read-only. Qt's parts of the box (its viewport and scroll-bar
// holders, never shown) are not offered as children.
class MemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit MemoAccessible(TMemo *memo);

    // QAccessibleInterface
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    TMemo *memo() const;
};
