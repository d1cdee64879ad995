#include "X11Strokes.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if ORVENDA_X11
#include <xcb/xcb.h>
#endif

#include <cstdlib>
#include <utility>

#if ORVENDA_X11

struct X11Strokes::Native
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t window = 0;
    xcb_gcontext_t gc = 0;
    // What the context holds now, so that it changes only when a stroke needs it.
    std::uint32_t function = XCB_GX_COPY;
    std::uint32_t pixel = 0;
    std::vector<xcb_rectangle_t> rectangles;
    bool queued = false;
    QMetaObject::Connection flushing;
};

namespace {

// The visual of a window, if it is true colour with red, green and blue in
// the low three bytes, as QImage::Format_RGB32 holds them.
bool isRgb888(xcb_connection_t *connection, xcb_visualid_t visual)
{
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem; xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
                const xcb_visualtype_t &type = *visuals.data;
                if (type.visual_id == visual)
                    return type._class == XCB_VISUAL_CLASS_TRUE_COLOR && type.red_mask == 0xff0000
                           && type.green_mask == 0x00ff00 && type.blue_mask == 0x0000ff;
            }
        }
    }
    return false;
}

// The pixel value of a colour in such a visual: 0x00RRGGBB.
std::uint32_t pixelOf(TColor color)
{
    return toQColor(color).rgb() & 0x00ffffff;
}

} // namespace

std::unique_ptr<X11Strokes> X11Strokes::open(QWidget *window)
{
    // Other platforms may speak to an X server of their own (offscreen does,
    // for OpenGL); only xcb's windows are X windows.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window || !window->isWindow() || !window->isVisible() || !window->windowHandle()
        || window->windowHandle()->devicePixelRatio() != 1.0)
        return nullptr;

    auto native = std::make_unique<Native>();
    native->connection = x11->connection();
    native->window = static_cast<xcb_window_t>(window->winId());
    // One round trip, once per window.
    xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
        native->connection, xcb_get_window_attributes(native->connection, native->window), nullptr);
    const bool usable = attributes && isRgb888(native->connection, attributes->visual);
    std::free(attributes);
    if (!usable)
        return nullptr;

    native->gc = xcb_generate_id(native->connection);
    const std::uint32_t values[] = {native->function, native->pixel, 0};
    xcb_create_gc(native->connection, native->gc, native->window,
                  XCB_GC_FUNCTION | XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values);
    // Strokes queued while the program works go out together, once, when the
    // event loop is about to wait.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance()) {
        Native *n = native.get();
        native->flushing = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [n] {
            if (std::exchange(n->queued, false))
                xcb_flush(n->connection);
        });
    }
    return std::unique_ptr<X11Strokes>(new X11Strokes(std::move(native)));
}

X11Strokes::~X11Strokes()
{
    QObject::disconnect(m_native->flushing);
    xcb_free_gc(m_native->connection, m_native->gc);
    xcb_flush(m_native->connection);
}

void X11Strokes::fill(const std::vector<PixelSpans::Span> &spans, TColor color, TPenMode mode)
{
    if (spans.empty())
        return;
    Native &n = *m_native;
    const std::uint32_t function = mode == pmNotXor ? XCB_GX_EQUIV : XCB_GX_COPY;
    const std::uint32_t pixel = pixelOf(color);
    if (function != n.function || pixel != n.pixel) {
        const std::uint32_t values[] = {function, pixel};
        xcb_change_gc(n.connection, n.gc, XCB_GC_FUNCTION | XCB_GC_FOREGROUND, values);
        n.function = function;
        n.pixel = pixel;
    }
    n.rectangles.clear();
    for (const PixelSpans::Span &span : spans)
        n.rectangles.push_back({static_cast<std::int16_t>(span.first), static_cast<std::int16_t>(span.y),
                                static_cast<std::uint16_t>(span.last - span.first), 1});
    xcb_poly_fill_rectangle(n.connection, n.window, n.gc, std::uint32_t(n.rectangles.size()), n.rectangles.data());
    n.queued = true;
}

#else

struct X11Strokes::Native
{
};

std::unique_ptr<X11Strokes> X11Strokes::open(QWidget *)
{
    return nullptr;
}

X11Strokes::~X11Strokes() = default;

void X11Strokes::fill(const std::vector<PixelSpans::Span> &, TColor, TPenMode) {}

#endif

X11Strokes::X11Strokes(std::unique_ptr<Native> native)
    : m_native(std::move(native))
{
}
