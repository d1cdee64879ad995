#include "kernel/Accessibility.h"

#include <QAccessible>
#include <QWidget>

namespace {

std::function<void(QAccessibleEvent &)> &listener()
{
    static std::function<void(QAccessibleEvent &)> heard;
    return heard;
}

} // namespace

namespace Accessibility {

void announceCaption(QWidget *control)
{
    if (!control->accessibleName().isEmpty())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    announce(event);
}

void announce(QAccessibleEvent &event)
{
    if (listener())
        listener()(event);
    QAccessible::updateAccessibility(&event);
}

void setListener(std::function<void(QAccessibleEvent &)> heard)
{
    listener() = std::move(heard);
}

} // namespace Accessibility
