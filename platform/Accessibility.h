#pragma once

#include <functional>

class QAccessibleEvent;
class QWidget;

// Our controls as a screen reader sees them. Qt knows its own widgets; for the
// controls this layer draws itself, install() teaches QAccessible that
//   TForm           is a window, named by its caption,
//   TCalendar       is a table of its cells (CalendarAccessible),
//   TPanel, TLabel  are static text named by their caption (CaptionAccessible),
//   TGraphicControl is a picture, named by its accessible name.
// Every such control calls install() when it is made, so nothing else need.
namespace Accessibility {

// Idempotent.
void install();

// Passes a change on to QAccessible, which sends it to the screen reader if
// one listens and drops it otherwise.
void announce(QAccessibleEvent &event);

// After a caption write: announces that the control's name changed, unless
// it has an accessible name of its own, which the caption leaves alone.
void announceCaption(QWidget *control);

// Tests hear every announcement as well, since without a screen reader
// QAccessible lets none through; an empty listener ends that.
void setListener(std::function<void(QAccessibleEvent &)> listener);

} // namespace Accessibility
