#include "platform/x11/x11_pointer_mover.h"

#include <cstdint>
#include <cstdlib>

#include <xcb/xcb.h>

#include "platform/x11/application_connection.h"

namespace lumivik {

std::unique_ptr<X11PointerMover> X11PointerMover::Open() {
    xcb_connection_t* connection = ApplicationConnection();
    return connection ? std::make_unique<X11PointerMover>(connection) : nullptr;
}

X11PointerMover::X11PointerMover(xcb_connection_t* connection) : connection_(connection) {}

// A warp relative to where the pointer is, on whichever screen that is. The round trip after it
// makes sure the server has moved the pointer before the next key is handled, so that a pick
// read right after it, on any connection, finds the pointer in its new place.
void X11PointerMover::MoveCursorBy(int dx, int dy) {
    if (xcb_connection_has_error(connection_))
        return;
    xcb_warp_pointer(connection_, XCB_NONE, XCB_NONE, 0, 0, 0, 0, static_cast<std::int16_t>(dx),
                     static_cast<std::int16_t>(dy));
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

} // namespace lumivik
