/*
 * Takes the pointer and the keyboard for one window by active X grabs, and gives both back. Grab
 * drops an earlier grab, makes the crosshair cursor on first use, then calls TryGrab until both
 * are granted, the refusal is of a kind not worth waiting on, or the deadline passes. The two
 * stand or fall together, so grabbed_ means that both are held. Release goes by that flag alone,
 * and the destructor calls it before it frees the cursor.
 */
#include "platform/x11/x11_input_grab.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <xcb/xcb.h>

#include <QWindow>

#include "platform/x11/application_connection.h"
#include "platform/x11/xcb_owned.h"

namespace lumivik {

namespace {

// The crosshair of the X server's own cursor font: no cursor theme is loaded for it.
constexpr std::uint16_t CrosshairGlyph = 34;
// How long a grab that another client holds is asked for again, and how often.
constexpr auto Patience = std::chrono::milliseconds(1000);
// With 2 ms between attempts, 1000 ms leaves room for some 500 at most, fewer by the round trips
// that each takes.
constexpr auto Retry = std::chrono::milliseconds(2);

QString Refusal(const char* what, std::uint8_t status) {
    switch (status) {
    case XCB_GRAB_STATUS_ALREADY_GRABBED:
        return QStringLiteral("another program holds the %1").arg(QLatin1String(what));
    case XCB_GRAB_STATUS_FROZEN:
        return QStringLiteral("another program has frozen the %1").arg(QLatin1String(what));
    case XCB_GRAB_STATUS_NOT_VIEWABLE:
        return QStringLiteral("the %1 cannot be grabbed for a window that is not shown")
            .arg(QLatin1String(what));
    default:
        return QStringLiteral("the X server refused to grab the %1").arg(QLatin1String(what));
    }
}

// The two states that end once the other client lets go; on any other refusal Grab gives up at
// once.
bool HeldElsewhere(std::uint8_t status) {
    return status == XCB_GRAB_STATUS_ALREADY_GRABBED || status == XCB_GRAB_STATUS_FROZEN;
}

std::uint32_t CrosshairCursor(xcb_connection_t* c) {
    const xcb_font_t font = xcb_generate_id(c);
    xcb_open_font(c, font, 6, "cursor");
    const xcb_cursor_t cursor = xcb_generate_id(c);
    // In the cursor font a shape is followed by its mask, so glyph 34 is cut out by glyph 35:
    // black (0, 0, 0) on white (0xFFFF in each channel).
    xcb_create_glyph_cursor(c, cursor, font, font, CrosshairGlyph, CrosshairGlyph + 1, 0, 0, 0,
                            0xFFFF, 0xFFFF, 0xFFFF);
    // The cursor lives on in the server without the font it was made from.
    xcb_close_font(c, font);
    return cursor;
}

} // namespace

std::unique_ptr<X11InputGrab> X11InputGrab::Open() {
    xcb_connection_t* connection = ApplicationConnection();
    return connection ? std::make_unique<X11InputGrab>(connection) : nullptr;
}

// The connection is borrowed: it is not closed here and has to outlive this object, whose
// destructor still sends on it.
X11InputGrab::X11InputGrab(xcb_connection_t* connection) : connection_(connection) {}

X11InputGrab::~X11InputGrab() {
    Release();
    if (cursor_ != XCB_NONE) {
        xcb_free_cursor(connection_, cursor_);
        xcb_flush(connection_);
    }
}

QString X11InputGrab::Grab(QWindow& window) {
    Release();
    if (cursor_ == XCB_NONE)
        cursor_ = CrosshairCursor(connection_);
    const auto target = static_cast<xcb_window_t>(window.winId());
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    for (;;) {
        const Attempt attempt = TryGrab(target);
        if (attempt.refusal.isEmpty()) {
            grabbed_ = true;
            return {};
        }
        // The clock is read after an attempt, so at least one is made. The calling thread is
        // blocked for as long as the loop runs.
        if (!attempt.heldElsewhere || std::chrono::steady_clock::now() >= deadline)
            return attempt.refusal;
        std::this_thread::sleep_for(Retry);
    }
}

X11InputGrab::Attempt X11InputGrab::TryGrab(std::uint32_t target) {
    // With owner events off (0), the presses, releases and motion are reported to the target even
    // while the pointer is over another window. The async modes keep events flowing instead of
    // freezing them.
    const Owned<xcb_grab_pointer_reply_t> pointer(xcb_grab_pointer_reply(
        connection_,
        xcb_grab_pointer(connection_, 0, target,
                         XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                             XCB_EVENT_MASK_POINTER_MOTION,
                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, cursor_,
                         XCB_CURRENT_TIME),
        nullptr));
    if (!pointer)
        return {QStringLiteral("the X server did not answer the pointer grab"), false};
    if (pointer->status != XCB_GRAB_STATUS_SUCCESS)
        return {Refusal("pointer", pointer->status), HeldElsewhere(pointer->status)};
    const Owned<xcb_grab_keyboard_reply_t> keyboard(
        xcb_grab_keyboard_reply(connection_,
                                xcb_grab_keyboard(connection_, 0, target, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr));
    if (keyboard && keyboard->status == XCB_GRAB_STATUS_SUCCESS)
        return {};
    // The pointer was granted just above; left held, it would stay grabbed although Grab reports a
    // refusal and grabbed_ is false. The flush sends this before Grab sleeps or returns.
    xcb_ungrab_pointer(connection_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
    if (!keyboard)
        return {QStringLiteral("the X server did not answer the keyboard grab"), false};
    return {Refusal("keyboard", keyboard->status), HeldElsewhere(keyboard->status)};
}

void X11InputGrab::Release() {
    if (!grabbed_)
        return;
    grabbed_ = false;
    xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
    xcb_ungrab_pointer(connection_, XCB_CURRENT_TIME);
    // A flush only sends them: the server may still serve another client's grab first. One
    // round trip has them done before the pick is over.
    const Owned<xcb_get_input_focus_reply_t> done(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

} // namespace lumivik
