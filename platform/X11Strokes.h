#pragma once

#include "Colors.h"
#include "PixelSpans.h"
#include "TCanvas.h"

#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

// Runs of pixels that the X server fills straight on a window, in the pen's
// colour or combined not-xor with what the window shows (the server's own
// GXequiv). A window that changes a few pixels a second is spared the round
// of a Qt paint: no paint event, no copy of its picture to the server, and no
// wait for the server to release shared memory; only the runs go out, in one
// request sent when the event loop next waits.
//
// The window then shows more than Qt's copy of its picture holds, so it must
// repaint itself from its own picture whenever it is exposed.
class X11Strokes
{
public:
    // For a shown top-level window on an X11 display, drawn one pixel per
    // device pixel in a true-colour 8-8-8 visual; otherwise nullptr, and the
    // window goes on showing its strokes through Qt.
    static std::unique_ptr<X11Strokes> open(QWidget *window);
    ~X11Strokes();

    X11Strokes(const X11Strokes &) = delete;
    X11Strokes &operator=(const X11Strokes &) = delete;

    // Every span must lie within the window.
    void fill(const std::vector<PixelSpans::Span> &spans, TColor color, TPenMode mode);

private:
    struct Native;
    explicit X11Strokes(std::unique_ptr<Native> native);

    std::unique_ptr<Native> m_native;
};
