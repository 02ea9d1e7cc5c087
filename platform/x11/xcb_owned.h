#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <xcb/xcb.h>

namespace lumivik {

// xcb hands its replies and errors over to the caller, to be given back with free().
struct XcbFree {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Owned = std::unique_ptr<T, XcbFree>;

// The atom of a name, made where the server has none yet; XCB_NONE where it does not answer.
inline xcb_atom_t Atom(xcb_connection_t* c, std::string_view name) {
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

// The window that holds a selection; XCB_NONE where nobody does or the server does not answer.
inline xcb_window_t SelectionOwner(xcb_connection_t* c, xcb_atom_t selection) {
    if (selection == XCB_NONE)
        return XCB_NONE;
    const Owned<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return reply ? reply->owner : XCB_NONE;
}

} // namespace lumivik
