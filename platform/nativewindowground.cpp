/*
 * Sets an X11 window's background pixel so the server can fill areas not yet drawn. The window's
 * visual is looked up first, because its channel masks and depth decide how the colour is packed
 * into a pixel.
 */
#include "platform/nativewindowground.h"

#include "platform/xcbconnection.h"

#include <QColor>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

const xcb_visualtype_t *visualOf(xcb_connection_t *c, xcb_visualid_t id, uint8_t *depth)
{
    for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(c)); screen.rem;
         xcb_screen_next(&screen)) {
        for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen.data); d.rem; xcb_depth_next(&d)) {
            for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
                if (v.data->visual_id == id) {
                    *depth = d.data->depth;
                    return v.data;
                }
            }
        }
    }
    return nullptr;
}

// One 8-bit channel spread over the bits of its mask.
uint32_t channel(int value, uint32_t mask)
{
    if (!mask)
        return 0;
    // For mask 0xff0000 the shift is 16 and top is 255, so 128 becomes 0x800000. A 10-bit channel
    // has top 1023, and 128 scales to 513.
    int shift = 0;
    while (!(mask >> shift & 1))
        ++shift;
    const uint32_t top = mask >> shift;
    return (uint32_t(value) * top / 255) << shift;
}

// The pixel of an opaque colour in the visual: what the colour channels
// leave of the depth is alpha, set full.
uint32_t pixelFor(const QColor &color, const xcb_visualtype_t &visual, uint8_t depth)
{
    const uint32_t colourBits = visual.red_mask | visual.green_mask | visual.blue_mask;
    // Shifting a 32-bit value by 32 is undefined, hence the separate case. With 24 colour bits,
    // depth 32 leaves 0xff000000 as alpha and depth 24 leaves nothing.
    const uint32_t depthBits = depth >= 32 ? 0xffffffffu : (1u << depth) - 1;
    return channel(color.red(), visual.red_mask) | channel(color.green(), visual.green_mask)
           | channel(color.blue(), visual.blue_mask) | (depthBits & ~colourBits);
}

}

namespace NativeWindowGround {

bool set(QWindow *window, const QColor &color)
{
    xcb_connection_t *c = XcbConnection::current();
    if (!window || !c)
        return false;
    const auto id = xcb_window_t(window->winId());
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    uint8_t depth = 0;
    const xcb_visualtype_t *visual = attributes ? visualOf(c, attributes->visual, &depth) : nullptr;
    // The visual points into the connection's setup data, not into this reply, so it outlives the
    // free.
    std::free(attributes);
    // Only true-colour visuals build pixels straight from masks; others go through a colour map.
    if (!visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR)
        return false;
    const uint32_t pixel = pixelFor(color.toRgb(), *visual, depth);
    xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXEL, &pixel);
    // xcb buffers requests; without the flush the change could wait.
    xcb_flush(c);
    return true;
}

}
