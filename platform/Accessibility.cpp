#include "Accessibility.h"

#include "CalendarAccessible.h"
#include "CaptionAccessible.h"
#include "TCalendar.h"
#include "TForm.h"
#include "TGraphicControl.h"
#include "TLabel.h"
#include "TPanel.h"

#include <QAccessible>
#include <QWidget>

namespace {

// QAccessible asks with each class name of the object in turn, the most
// derived first, so a TMoon comes here as "TGraphicControl".
QAccessibleInterface *controlInterface(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(TCalendar::staticMetaObject.className()))
        return new CalendarAccessible(static_cast<TCalendar *>(object));
    if (className == QLatin1StringView(TPanel::staticMetaObject.className())) {
        auto *panel = static_cast<TPanel *>(object);
        return new CaptionAccessible(panel, [panel] { return panel->caption(); });
    }
    if (className == QLatin1StringView(TLabel::staticMetaObject.className())) {
        auto *label = static_cast<TLabel *>(object);
        return new CaptionAccessible(label, [label] { return label->caption(); });
    }
    if (className == QLatin1StringView(TForm::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<TForm *>(object), QAccessible::Window);
    if (className == QLatin1StringView(TGraphicControl::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<TGraphicControl *>(object), QAccessible::Graphic);
    return nullptr;
}

std::function<void(QAccessibleEvent &)> &listener()
{
    static std::function<void(QAccessibleEvent &)> heard;
    return heard;
}

} // namespace

namespace Accessibility {

void install()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(controlInterface);
        return true;
    }();
}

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
