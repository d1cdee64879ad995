#pragma once

#include <QAccessibleWidget>

// A window as a screen reader sees it: named by its caption, and saying so
// whenever the caption changes (the main window's caption carries the week of
// the year). A window that draws what it shows and has a spoken text (see
// Accessibility::setSpokenText, the clock's time in words) offers that text
// through the text interface, read-only.
class FormAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit FormAccessible(QWidget *form);

    // QAccessibleInterface
    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface: the spoken text, with no caret, selection or
    // places on the screen of its own.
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
};
