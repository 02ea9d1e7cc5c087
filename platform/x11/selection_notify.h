#pragma once

#include <xcb/xcb.h>

namespace lumivik {

// Tells the requestor of a selection how its request went: the property that holds the answer,
// or XCB_NONE for a refusal. libxcb alone, for the keeper that links nothing else.
inline void NotifySelection(xcb_connection_t* c, const xcb_selection_request_event_t& request,
                            xcb_atom_t property) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    // xcb_send_event takes the event as the 32 bytes that X11 sends.
    xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    xcb_flush(c);
}

} // namespace lumivik
