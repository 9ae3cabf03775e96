/*
 * Grabs hotkeys on the X root window, so they arrive whichever window has the focus. grab() turns
 * a key sequence into keycodes and a modifier mask, asks the server for them and records the
 * result in m_grabs; nativeEventFilter() compares key presses with that list and emits pressed()
 * with the stored sequence. release() and the destructor give the grabs back. On a platform other
 * than xcb, grab() returns false.
 */
#include "platform/xcbhotkeyregistrar.h"

#include "platform/xcbconnection.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

namespace {
// The variants a grab covers so that CapsLock and NumLock do not matter.
const quint16 kLockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
// The modifiers a hotkey can ask for. CapsLock and NumLock are left out, so they drop out of an
// event's state before it is compared.
const quint16 kModifierMask = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

xcb_connection_t *connection()
{
    return XcbConnection::current();
}

// The root of the first screen, or XCB_WINDOW_NONE when the setup lists none.
xcb_window_t rootWindow(xcb_connection_t *c)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    return screens.rem ? screens.data->root : XCB_WINDOW_NONE;
}

quint16 xcbModifiers(Qt::KeyboardModifiers modifiers)
{
    quint16 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

// The X keysym of a Qt key: Latin-1 keys are their own (lower case) code,
// the keys above 0x01000000 follow the X function-key block.
xcb_keysym_t keysymFor(int key)
{
    // Qt::Key_A is 0x41 and becomes 'a', 0x61; this test comes before the Latin-1 range, which
    // would return the upper case code.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return xcb_keysym_t(key - Qt::Key_A + 'a');
    if (key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis)
        return xcb_keysym_t(key);
    // F5 gives 0xffbe + 4 = 0xffc2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return xcb_keysym_t(0xffbe + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Insert: return 0xff63;
    case Qt::Key_Delete: return 0xffff;
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_End: return 0xff57;
    // 0 means the key has no mapping here; grabFor() then returns no keycodes and grab() fails.
    default: return 0;
    }
}
}

XcbHotkeyRegistrar::XcbHotkeyRegistrar() = default;

XcbHotkeyRegistrar::~XcbHotkeyRegistrar()
{
    // The application object may be gone before this one, and the filter with it.
    if (m_filterInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    if (available()) {
        for (const Grab &grab : qAsConst(m_grabs))
            ungrabKeycodes(grab);
        // Ungrab requests sit in the connection's output buffer until it is flushed.
        xcb_flush(connection());
    }
}

bool XcbHotkeyRegistrar::available() const
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && connection();
}

XcbHotkeyRegistrar::Grab XcbHotkeyRegistrar::grabFor(const QKeySequence &sequence) const
{
    Grab grab;
    grab.sequence = sequence;
    if (sequence.isEmpty())
        return grab;
    // Only the first chord of a sequence is used. Its int packs modifiers and key: Ctrl+K splits
    // into the Control mask and Key_K, whose keysym is 'k'.
    const int combined = sequence[0];
    grab.modifiers = xcbModifiers(Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    const xcb_keysym_t keysym = keysymFor(combined & ~Qt::KeyboardModifierMask);
    if (!keysym)
        return grab;
    std::unique_ptr<xcb_key_symbols_t, void (*)(xcb_key_symbols_t *)> symbols(xcb_key_symbols_alloc(connection()),
                                                                                &xcb_key_symbols_free);
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols.get(), keysym);
    // One keysym can sit on several keycodes; the list ends with XCB_NO_SYMBOL, and a null list
    // skips the loop.
    for (xcb_keycode_t *code = codes; code && *code != XCB_NO_SYMBOL; ++code)
        grab.keycodes << *code;
    // xcb allocates the list with malloc and leaves freeing it to the caller.
    std::free(codes);
    return grab;
}

bool XcbHotkeyRegistrar::grabKeycodes(const Grab &grab)
{
    xcb_connection_t *c = connection();
    const xcb_window_t root = rootWindow(c);
    bool refused = false;
    for (quint8 code : grab.keycodes) {
        for (quint16 variant : kLockVariants) {
            xcb_void_cookie_t cookie = xcb_grab_key_checked(c, 1, root, grab.modifiers | variant, code,
                                                            XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            // Waits for the server's answer to this request; an error comes back, for example,
            // when another client already holds the combination.
            if (xcb_generic_error_t *error = xcb_request_check(c, cookie)) {
                refused = true;
                std::free(error);
            }
        }
    }
    // All or nothing: two keycodes make 2 x 4 = 8 requests, and one refusal gives back those
    // already granted.
    if (refused)
        ungrabKeycodes(grab);
    return !refused;
}

void XcbHotkeyRegistrar::ungrabKeycodes(const Grab &grab)
{
    xcb_connection_t *c = connection();
    const xcb_window_t root = rootWindow(c);
    for (quint8 code : grab.keycodes) {
        for (quint16 variant : kLockVariants)
            xcb_ungrab_key(c, code, root, grab.modifiers | variant);
    }
}

bool XcbHotkeyRegistrar::grab(const QKeySequence &sequence)
{
    if (!available())
        return false;
    const Grab grab = grabFor(sequence);
    if (grab.keycodes.isEmpty() || !grabKeycodes(grab))
        return false;
    xcb_flush(connection());
    m_grabs << grab;
    // Installed with the first successful grab and kept until the destructor, even when m_grabs
    // becomes empty again.
    if (!m_filterInstalled) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_filterInstalled = true;
    }
    return true;
}

void XcbHotkeyRegistrar::release(const QKeySequence &sequence)
{
    // Runs backwards so that removeAt() does not shift entries still to be visited; a sequence
    // recorded twice loses both entries.
    for (int i = m_grabs.size() - 1; i >= 0; --i) {
        if (m_grabs.at(i).sequence != sequence)
            continue;
        if (available())
            ungrabKeycodes(m_grabs.at(i));
        m_grabs.removeAt(i);
    }
    if (available())
        xcb_flush(connection());
}

bool XcbHotkeyRegistrar::nativeEventFilter(const QByteArray &eventType, void *message, long *result)
{
    Q_UNUSED(result)
    if (eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    // The top bit only marks an event sent by a client, so it is masked off before the type is
    // compared.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
    // Ctrl+K with CapsLock on arrives as Control and Lock; the mask leaves Control, which equals
    // the grab's modifiers.
    const quint16 modifiers = press->state & kModifierMask;
    for (const Grab &grab : qAsConst(m_grabs)) {
        if (grab.modifiers == modifiers && grab.keycodes.contains(press->detail)) {
            emit pressed(grab.sequence);
            // Returning true keeps Qt from handling the key press any further.
            return true;
        }
    }
    return false;
}
