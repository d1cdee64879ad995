#pragma once

#include "dates/DateValue.h"

#include <functional>

// The program's two windows as start-up makes them (the main window first,
// then the hidden clock window), on the platform at hand, in the Italian
// locale, with the system clock fixed at a moment the benchmark chooses. The
// main window is shown and exposed. A TApplication must exist; the windows
// live until it ends.
class ProgramWindows
{
public:
    // pause stands in for the thread's pause; an empty one keeps the real pause.
    explicit ProgramWindows(TDateValue now, std::function<void(int)> pause = {});
    ~ProgramWindows();

    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    void setNow(TDateValue now) { m_now = now; }
    // As the constructor's pause; an empty one puts the real pause back.
    static void setPause(std::function<void(int)> pause);

    // Shows the clock window and waits until it is exposed and painted.
    void showClock();

    // Delivers the paints that update() has asked for, as the event loop would.
    static void deliverPaints();

private:
    TDateValue m_now = 0;
};
