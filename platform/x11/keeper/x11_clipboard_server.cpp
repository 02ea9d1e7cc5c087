#include "platform/x11/keeper/x11_clipboard_server.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <list>
#include <memory>
#include <string_view>

#include <poll.h>
#include <xcb/xcb.h>

#include "platform/x11/selection_notify.h"
#include "platform/x11/xcb_owned.h"

namespace lumivik {

namespace {

struct Atoms {
    xcb_atom_t clipboard = XCB_NONE;
    xcb_atom_t targets = XCB_NONE;
    xcb_atom_t timestamp = XCB_NONE;
    xcb_atom_t utf8String = XCB_NONE;
    xcb_atom_t text = XCB_NONE;
    xcb_atom_t plainUtf8 = XCB_NONE;
    xcb_atom_t plain = XCB_NONE;
    xcb_atom_t incr = XCB_NONE;
};

Atoms InternAtoms(xcb_connection_t* c) {
    constexpr std::array<std::string_view, 8> Names = {
        "CLIPBOARD",  "TARGETS", "TIMESTAMP", "UTF8_STRING", "TEXT", "text/plain;charset=utf-8",
        "text/plain", "INCR"};
    std::array<xcb_intern_atom_cookie_t, Names.size()> cookies{};
    for (std::size_t i = 0; i < Names.size(); ++i)
        cookies[i] =
            xcb_intern_atom(c, 0, static_cast<std::uint16_t>(Names[i].size()), Names[i].data());
    std::array<xcb_atom_t, Names.size()> atoms{};
    for (std::size_t i = 0; i < Names.size(); ++i) {
        const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : XCB_NONE;
    }
    return {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5], atoms[6], atoms[7]};
}

// The server's time now, as ICCCM wants for taking a selection: the time stamp of an empty
// change to a property of our own window. Zero when the connection ended.
xcb_timestamp_t ServerTime(xcb_connection_t* c, xcb_window_t window) {
    xcb_change_property(c, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(c);
    while (const Owned<xcb_generic_event_t> event{xcb_wait_for_event(c)}) {
        if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY)
            return reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->time;
    }
    return 0;
}

using Clock = std::chrono::steady_clock;

// A requestor that takes no part of a large text for this long has gone away or given up.
constexpr auto TransferPatience = std::chrono::seconds(10);

// A text in parts: the requestor deletes the property to ask for the next part, and an empty
// part ends the transfer.
struct Transfer {
    xcb_window_t requestor = XCB_NONE;
    xcb_atom_t property = XCB_NONE;
    xcb_atom_t type = XCB_NONE;
    std::string_view rest;
    Clock::time_point lastStep;
};

class Server {
public:
    Server(xcb_connection_t* c, const std::string& utf8Text)
        : c_(c), utf8_(utf8Text), latin1_(ToLatin1(utf8Text)), atoms_(InternAtoms(c)) {
        const std::size_t room = std::size_t{xcb_get_maximum_request_length(c_)} * 4 - 24;
        // At most a quarter of a mebibyte at once, as other X11 programs send it.
        part_ = std::min<std::size_t>(room, 256 * 1024);
    }

    bool Take(xcb_window_t expectedOwner) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        if (!screen || atoms_.clipboard == XCB_NONE)
            return false;
        window_ = xcb_generate_id(c_);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        since_ = ServerTime(c_, window_);
        if (since_ == 0)
            return false;
        // Grabbed, so that nobody can take the clipboard between the look and the take.
        xcb_grab_server(c_);
        const xcb_window_t owner = SelectionOwner(c_, atoms_.clipboard);
        if (owner == XCB_NONE || owner == expectedOwner)
            xcb_set_selection_owner(c_, window_, atoms_.clipboard, since_);
        xcb_ungrab_server(c_);
        return SelectionOwner(c_, atoms_.clipboard) == window_;
    }

    // Until the clipboard is taken from us or the X server goes; waits on the connection with
    // no timer, except while a text goes in parts.
    void Serve() {
        while (!xcb_connection_has_error(c_)) {
            while (const Owned<xcb_generic_event_t> event{xcb_poll_for_event(c_)}) {
                if (!Handle(*event))
                    return;
            }
            DropStalled();
            xcb_flush(c_);
            pollfd connection{xcb_get_file_descriptor(c_), POLLIN, 0};
            const int timeout = transfers_.empty() ? -1 : 1000;
            if (poll(&connection, 1, timeout) < 0 && errno != EINTR)
                return;
        }
    }

private:
    // False once the clipboard is someone else's.
    bool Handle(const xcb_generic_event_t& event) {
        switch (event.response_type & 0x7F) {
        case XCB_SELECTION_REQUEST:
            Answer(reinterpret_cast<const xcb_selection_request_event_t&>(event));
            return true;
        case XCB_SELECTION_CLEAR:
            return reinterpret_cast<const xcb_selection_clear_event_t&>(event).selection !=
                   atoms_.clipboard;
        case XCB_PROPERTY_NOTIFY:
            Step(reinterpret_cast<const xcb_property_notify_event_t&>(event));
            return true;
        case 0:
            // An error: the window that a transfer wrote to is gone.
            Forget(reinterpret_cast<const xcb_generic_error_t&>(event).resource_id);
            return true;
        default:
            return true;
        }
    }

    void Answer(const xcb_selection_request_event_t& request) {
        // Clients older than ICCCM 2 name no property: the target is used in its place.
        const xcb_atom_t property =
            request.property == XCB_NONE ? request.target : request.property;
        const bool current = request.time == XCB_CURRENT_TIME || request.time >= since_;
        const bool answered = request.selection == atoms_.clipboard && request.owner == window_ &&
                              current && Write(request.requestor, property, request.target);
        NotifySelection(c_, request, answered ? property : XCB_NONE);
    }

    bool Write(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t target) {
        if (target == atoms_.targets) {
            const std::array<xcb_atom_t, 7> offered = {
                atoms_.targets, atoms_.timestamp, atoms_.utf8String, XCB_ATOM_STRING,
                atoms_.text,    atoms_.plainUtf8, atoms_.plain};
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32,
                                offered.size(), offered.data());
            return true;
        }
        if (target == atoms_.timestamp) {
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_INTEGER,
                                32, 1, &since_);
            return true;
        }
        if (target == atoms_.utf8String || target == atoms_.plainUtf8 || target == atoms_.plain)
            return PutText(requestor, property, target, utf8_);
        if (target == XCB_ATOM_STRING)
            return PutText(requestor, property, XCB_ATOM_STRING, latin1_.bytes);
        // TEXT leaves the encoding to the owner: plain Latin-1 where that loses nothing.
        if (target == atoms_.text) {
            if (latin1_.exact)
                return PutText(requestor, property, XCB_ATOM_STRING, latin1_.bytes);
            return PutText(requestor, property, atoms_.utf8String, utf8_);
        }
        return false;
    }

    // The whole text in one request where it fits; otherwise its size under the type INCR, and
    // the parts follow as the requestor asks for them.
    bool PutText(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type,
                 std::string_view text) {
        if (text.size() <= part_) {
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, requestor, property, type, 8,
                                static_cast<std::uint32_t>(text.size()), text.data());
            return true;
        }
        if (atoms_.incr == XCB_NONE)
            return false;
        // A second request for the same property starts that transfer again.
        transfers_.remove_if(
            [&](const Transfer& t) { return t.requestor == requestor && t.property == property; });
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, requestor, XCB_CW_EVENT_MASK, &events);
        const auto size = static_cast<std::uint32_t>(text.size());
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, requestor, property, atoms_.incr, 32, 1,
                            &size);
        transfers_.push_back({.requestor = requestor,
                              .property = property,
                              .type = type,
                              .rest = text,
                              .lastStep = Clock::now()});
        return true;
    }

    // The requestor took a part (it deleted the property): the next one, or the empty end.
    void Step(const xcb_property_notify_event_t& event) {
        if (event.state != XCB_PROPERTY_DELETE)
            return;
        const auto transfer = std::find_if(transfers_.begin(), transfers_.end(), [&](auto& t) {
            return t.requestor == event.window && t.property == event.atom;
        });
        if (transfer == transfers_.end())
            return;
        const std::string_view part = transfer->rest.substr(0, part_);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, transfer->requestor, transfer->property,
                            transfer->type, 8, static_cast<std::uint32_t>(part.size()),
                            part.data());
        transfer->rest.remove_prefix(part.size());
        transfer->lastStep = Clock::now();
        if (part.empty()) {
            const xcb_window_t requestor = transfer->requestor;
            transfers_.erase(transfer);
            StopWatching(requestor);
        }
        xcb_flush(c_);
    }

    void DropStalled() {
        const auto now = Clock::now();
        for (auto t = transfers_.begin(); t != transfers_.end();) {
            if (now - t->lastStep < TransferPatience) {
                ++t;
                continue;
            }
            const xcb_window_t requestor = t->requestor;
            t = transfers_.erase(t);
            StopWatching(requestor);
        }
    }

    void Forget(xcb_window_t window) {
        transfers_.remove_if([&](const Transfer& t) { return t.requestor == window; });
    }

    void StopWatching(xcb_window_t requestor) {
        if (std::any_of(transfers_.begin(), transfers_.end(),
                        [&](const Transfer& t) { return t.requestor == requestor; }))
            return;
        const std::uint32_t none = XCB_EVENT_MASK_NO_EVENT;
        xcb_change_window_attributes(c_, requestor, XCB_CW_EVENT_MASK, &none);
    }

    xcb_connection_t* c_;
    std::string utf8_;
    Latin1Text latin1_;
    Atoms atoms_;
    std::size_t part_ = 0;
    xcb_window_t window_ = XCB_NONE;
    xcb_timestamp_t since_ = 0;
    std::list<Transfer> transfers_;
};

} // namespace

Latin1Text ToLatin1(const std::string& utf8Text) {
    Latin1Text result;
    for (std::size_t i = 0; i < utf8Text.size();) {
        const auto lead = static_cast<unsigned char>(utf8Text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const bool fits = i + length <= utf8Text.size();
        // Two-byte sequences from C2 and C3 hold exactly the characters 80 to FF.
        if (length == 1) {
            result.bytes += static_cast<char>(lead);
        } else if (length == 2 && fits && (lead == 0xC2 || lead == 0xC3)) {
            const auto next = static_cast<unsigned char>(utf8Text[i + 1]);
            result.bytes += static_cast<char>(((lead & 0x03) << 6) | (next & 0x3F));
        } else {
            result.bytes += '?';
            result.exact = false;
        }
        i += fits ? length : utf8Text.size() - i;
    }
    return result;
}

bool ServeClipboard(xcb_connection_t* connection, const std::string& utf8Text,
                    std::uint32_t expectedOwner) {
    Server server(connection, utf8Text);
    if (!server.Take(expectedOwner))
        return false;
    server.Serve();
    return true;
}

} // namespace lumivik
