#include "accessible/FormAccessible.h"

#include "kernel/Accessibility.h"

#include <QWidget>

FormAccessible::FormAccessible(QWidget *form)
    : QAccessibleWidget(form, QAccessible::Window)
{
    // QWidget says nothing to a screen reader when its title changes; one made
    // only when a screen reader first asks would otherwise keep the old name.
    QObject::connect(form, &QWidget::windowTitleChanged, form, [form] { Accessibility::announceCaption(form); });
}

QString FormAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value && Accessibility::hasSpokenText(widget()))
        return Accessibility::spokenText(widget());
    return QAccessibleWidget::text(t);
}

void *FormAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface && Accessibility::hasSpokenText(widget()))
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void FormAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int FormAccessible::selectionCount() const
{
    return 0;
}

// The text is the program's to write; a screen reader only reads it.
void FormAccessible::addSelection(int, int) {}
void FormAccessible::removeSelection(int) {}
void FormAccessible::setSelection(int, int, int) {}
void FormAccessible::setCursorPosition(int) {}
void FormAccessible::scrollToSubstring(int, int) {}

int FormAccessible::cursorPosition() const
{
    return 0;
}

QString FormAccessible::text(int startOffset, int endOffset) const
{
    const QString all = Accessibility::spokenText(widget());
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    if (startOffset < 0 || startOffset >= endOffset)
        return QString();
    return all.mid(startOffset, endOffset - startOffset);
}

int FormAccessible::characterCount() const
{
    return int(Accessibility::spokenText(widget()).size());
}

QRect FormAccessible::characterRect(int) const
{
    return QRect();
}

int FormAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

QString FormAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}
