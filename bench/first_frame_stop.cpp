// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded (LD_PRELOAD) into a program that runs under valgrind's callgrind,
// this stops the count of instructions at the program's first frame and ends
// the program there, so that the count is the work of its start-up alone.
//
// The first frame is the first moment the images the program has sent to the
// X server cover one drawable whole: Qt's xcb backend sends a window's
// contents as images, through MIT-SHM (xcb_shm_put_image) where the server
// shares memory and as plain PutImage requests (xcb_put_image, in several
// bands for a large window, into a pixmap then copied) where it does not.
// Both calls are wrapped here. A wrapper turns the count off at its entry,
// marks the rectangle sent, and turns the count on again only when the
// drawable is not yet whole; so the count ends exactly where the request that
// completes the frame starts, and the bookkeeping itself (a geometry round
// trip per new drawable) is never counted. That request is still sent and
// flushed, then the process ends with _exit, at which callgrind writes its
// counts; nothing after the frame runs.
//
// Outside valgrind the toggles do nothing and the program still ends at its
// first frame.

#include "bench/Coverage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <unistd.h>
#include <valgrind/callgrind.h>
#include <xcb/xcb.h>

namespace {

// A drawable's size and what the images have covered of it so far.
struct Drawable
{
    int width = 0;
    int height = 0;
    Coverage coverage;
};

std::mutex lock;
std::map<xcb_drawable_t, Drawable> drawables;

// Called with the count off. True when this image completes a drawable.
bool completes(xcb_connection_t *connection, xcb_drawable_t drawable, int x, int y, int w, int h)
{
    const std::lock_guard<std::mutex> guard(lock);
    auto found = drawables.find(drawable);
    if (found == drawables.end()) {
        Drawable entry;
        xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, drawable), nullptr);
        if (geometry) {
            entry.width = geometry->width;
            entry.height = geometry->height;
            std::free(geometry);
        }
        found = drawables.emplace(drawable, std::move(entry)).first;
    }
    return found->second.coverage.add(x, y, w, h, found->second.width, found->second.height);
}

// The real request of the X library. Qt's platform plugin brings those
// libraries in with dlopen and local symbols, out of the reach of RTLD_NEXT;
// by their names they are found among the loaded objects.
template<typename Function>
Function real(const char *library, const char *name)
{
    void *handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    void *function = handle ? dlsym(handle, name) : nullptr;
    if (!function) {
        std::fprintf(stderr, "first_frame_stop: no %s in %s\n", name, library);
        std::abort();
    }
    return reinterpret_cast<Function>(function);
}

// Sends an image into the drawable through send(). The count is off while
// the image's rectangle is marked, and stays off when the image completes the
// drawable: the request goes out and the program ends there.
template<typename Send>
xcb_void_cookie_t sendImage(xcb_connection_t *connection, xcb_drawable_t drawable, int x, int y, int w, int h,
                            Send send)
{
    CALLGRIND_TOGGLE_COLLECT;
    const bool whole = completes(connection, drawable, x, y, w, h);
    if (!whole)
        CALLGRIND_TOGGLE_COLLECT;
    const xcb_void_cookie_t cookie = send();
    if (whole) {
        xcb_flush(connection);
        _exit(0);
    }
    return cookie;
}

} // namespace

extern "C" {

// As libxcb-shm declares it (its header is not needed for this one request).
xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    std::uint16_t total_width, std::uint16_t total_height, std::uint16_t src_x,
                                    std::uint16_t src_y, std::uint16_t src_width, std::uint16_t src_height,
                                    std::int16_t dst_x, std::int16_t dst_y, std::uint8_t depth,
                                    std::uint8_t format, std::uint8_t send_event, std::uint32_t shmseg,
                                    std::uint32_t offset)
{
    using Put = decltype(&xcb_shm_put_image);
    static const Put put = real<Put>("libxcb-shm.so.0", "xcb_shm_put_image");
    return sendImage(c, drawable, dst_x, dst_y, src_width, src_height, [&] {
        return put(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height, dst_x, dst_y,
                   depth, format, send_event, shmseg, offset);
    });
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t *c, std::uint8_t format, xcb_drawable_t drawable,
                                xcb_gcontext_t gc, std::uint16_t width, std::uint16_t height, std::int16_t dst_x,
                                std::int16_t dst_y, std::uint8_t left_pad, std::uint8_t depth,
                                std::uint32_t data_len, const std::uint8_t *data)
{
    using Put = decltype(&xcb_put_image);
    static const Put put = real<Put>("libxcb.so.1", "xcb_put_image");
    return sendImage(c, drawable, dst_x, dst_y, width, height, [&] {
        return put(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
    });
}

} // extern "C"
