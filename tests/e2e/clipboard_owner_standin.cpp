// A program that takes the clipboard and answers requests for its text in one of three ways:
//   clipboard_owner_standin silent        never answers
//   clipboard_owner_standin text TEXT     answers with TEXT at once
//   clipboard_owner_standin incr BYTES    answers with BYTES digits in parts of 64 KiB (INCR)
// With --primary last it holds the primary selection instead. It prints "ready" once it holds
// the selection, and runs until it loses it or is killed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include <xcb/xcb.h>

#include "platform/x11/selection_notify.h"
#include "platform/x11/xcb_owned.h"

using lumivik::Atom;
using lumivik::NotifySelection;
using lumivik::Owned;

namespace {

constexpr std::size_t Part = 64 * 1024;

// An incremental transfer under way: what is left to send to a requestor's property.
struct Sending {
    xcb_atom_t property;
    std::size_t sent = 0;
};

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "silent" && mode != "text" && mode != "incr") {
        std::fprintf(stderr, "usage: clipboard_owner_standin silent | text TEXT | incr BYTES\n");
        return 2;
    }
    std::string text = mode == "text" && argc > 2 ? argv[2] : "";
    if (mode == "incr")
        text.assign(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 0, '7');
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const bool primary = argc > 1 && std::strcmp(argv[argc - 1], "--primary") == 0;
    const xcb_atom_t clipboard = primary ? xcb_atom_t{XCB_ATOM_PRIMARY} : Atom(c, "CLIPBOARD");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    const xcb_atom_t targets = Atom(c, "TARGETS");
    const xcb_atom_t incr = Atom(c, "INCR");
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    const Owned<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr));
    if (!owner || owner->owner != window)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);

    std::map<xcb_window_t, Sending> sending;
    while (const Owned<xcb_generic_event_t> event{xcb_wait_for_event(c)}) {
        const auto type = event->response_type & 0x7F;
        if (type == XCB_SELECTION_CLEAR)
            break;
        if (type == XCB_SELECTION_REQUEST) {
            const auto& request =
                *reinterpret_cast<const xcb_selection_request_event_t*>(event.get());
            if (mode == "silent")
                continue;
            if (request.target == targets) {
                const xcb_atom_t offered[] = {targets, utf8};
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                    XCB_ATOM_ATOM, 32, 2, offered);
                NotifySelection(c, request, request.property);
            } else if (request.target != utf8) {
                NotifySelection(c, request, XCB_NONE);
            } else if (mode == "text") {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                    utf8, 8, static_cast<std::uint32_t>(text.size()), text.data());
                NotifySelection(c, request, request.property);
            } else {
                // The parts follow each deletion of the property by the requestor.
                const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(c, request.requestor, XCB_CW_EVENT_MASK, &events);
                const auto size = static_cast<std::uint32_t>(text.size());
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                    incr, 32, 1, &size);
                sending[request.requestor] = {request.property};
                NotifySelection(c, request, request.property);
            }
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto& notify = *reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            const auto it = sending.find(notify.window);
            if (notify.state != XCB_PROPERTY_DELETE || it == sending.end() ||
                it->second.property != notify.atom)
                continue;
            Sending& transfer = it->second;
            const std::size_t count = std::min(Part, text.size() - transfer.sent);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, notify.window, notify.atom, utf8, 8,
                                static_cast<std::uint32_t>(count), text.data() + transfer.sent);
            xcb_flush(c);
            // The empty part that ends the text has gone out.
            if (count == 0)
                sending.erase(it);
            else
                transfer.sent += count;
        }
    }
    xcb_disconnect(c);
    return 0;
}
