// A clipboard manager as small as the hand-over needs: it holds CLIPBOARD_MANAGER, answers a
// SAVE_TARGETS request by fetching the clipboard's text from its owner, and prints "ready" once
// it holds the selection and "saved TEXT" for each text it saved. It runs until it is killed or
// the X server ends.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <xcb/xcb.h>

#include "platform/x11/selection_notify.h"
#include "platform/x11/xcb_owned.h"

using lumivik::Atom;
using lumivik::NotifySelection;
using lumivik::Owned;

// Claims the manager selection under a real server time, then serves one save at a time from an
// event loop. A save spans two events: the request is kept in `saving` while the text is converted
// into a property on this program's own window, and the selection notify that follows prints the
// text and answers the kept request.
int main() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "clipboard manager: no X server\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t manager = Atom(c, "CLIPBOARD_MANAGER");
    const xcb_atom_t saveTargets = Atom(c, "SAVE_TARGETS");
    const xcb_atom_t clipboard = Atom(c, "CLIPBOARD");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    const xcb_atom_t saved = Atom(c, "STANDIN_SAVED");

    const xcb_window_t window = xcb_generate_id(c);
    // The window must select property changes, or the wait for a timestamp below would never end.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    // Appending zero bytes leaves the property's content as it is, yet the server still reports a
    // change, and that event carries its current time.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(c);
    xcb_timestamp_t now = XCB_CURRENT_TIME;
    while (now == XCB_CURRENT_TIME) {
        const Owned<xcb_generic_event_t> event(xcb_wait_for_event(c));
        if (!event)
            return 1;
        // The mask drops the top bit, which marks events sent by another client.
        if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY)
            now = reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->time;
    }
    xcb_set_selection_owner(c, window, manager, now);
    // Setting an owner brings no reply, so only asking back shows whether the claim took hold.
    const Owned<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, manager), nullptr));
    if (!owner || owner->owner != window) {
        std::fprintf(stderr, "clipboard manager: another manager runs\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    // The SAVE_TARGETS request being answered, while the clipboard's text is on its way.
    xcb_selection_request_event_t saving{};
    bool isSaving = false;
    while (const Owned<xcb_generic_event_t> event{xcb_wait_for_event(c)}) {
        const auto type = event->response_type & 0x7F;
        if (type == XCB_SELECTION_REQUEST) {
            const auto& request =
                *reinterpret_cast<const xcb_selection_request_event_t*>(event.get());
            // There is one slot for a pending request, so a second one during a save is refused
            // instead of overwriting it.
            if (request.selection != manager || request.target != saveTargets || isSaving) {
                NotifySelection(c, request, XCB_NONE);
                continue;
            }
            // Copied, because the event is freed at the end of this pass and the answer is due in
            // a later one.
            saving = request;
            isSaving = true;
            xcb_convert_selection(c, window, clipboard, utf8, saved, request.time);
            xcb_flush(c);
        } else if (type == XCB_SELECTION_NOTIFY && isSaving) {
            const auto& answer =
                *reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
            if (answer.property != XCB_NONE) {
                // Reads up to 65536 four-byte units, 256 KiB, and the 1 deletes the property once
                // it is read to its end.
                const Owned<xcb_get_property_reply_t> property(xcb_get_property_reply(
                    c, xcb_get_property(c, 1, window, saved, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
                    nullptr));
                if (property) {
                    // The value carries no terminating zero, so its length is passed.
                    const std::string text(
                        static_cast<const char*>(xcb_get_property_value(property.get())),
                        static_cast<std::size_t>(xcb_get_property_value_length(property.get())));
                    std::printf("saved %s\n", text.c_str());
                    std::fflush(stdout);
                }
            }
            NotifySelection(c, saving, answer.property == XCB_NONE ? XCB_NONE : saving.property);
            isSaving = false;
        }
    }
    // Reached once the wait returns null, when the connection has broken; the call still frees it.
    xcb_disconnect(c);
    return 0;
}
