#include "platform/x11/x11_clipboard_reader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include <poll.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>

#include "platform/x11/xcb_owned.h"

namespace lumivik {

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

// One paste's conversion of the selection, into a window of its own: whatever an owner sends
// after the deadline goes to a window that is gone.
class X11ClipboardReader::Transfer {
public:
    Transfer(xcb_connection_t* c, Clock::time_point deadline, qsizetype maxBytes)
        : c_(c), deadline_(deadline), maxBytes_(maxBytes) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        window_ = xcb_generate_id(c_);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
    }
    ~Transfer() {
        xcb_destroy_window(c_, window_);
        xcb_flush(c_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    PastedText Run(PasteSource source) {
        const xcb_atom_t selection =
            source == PasteSource::Selection ? xcb_atom_t{XCB_ATOM_PRIMARY} : Atom(c_, "CLIPBOARD");
        property_ = Atom(c_, "LUMIVIK_PASTE");
        incr_ = Atom(c_, "INCR");
        const xcb_atom_t utf8 = Atom(c_, "UTF8_STRING");
        if (selection == XCB_NONE || property_ == XCB_NONE || utf8 == XCB_NONE)
            return {std::nullopt, QStringLiteral("the X server did not answer")};
        // UTF-8 where the owner offers it, Latin-1 from an older one.
        for (const xcb_atom_t target : {utf8, xcb_atom_t{XCB_ATOM_STRING}}) {
            xcb_convert_selection(c_, window_, selection, target, property_, XCB_CURRENT_TIME);
            xcb_flush(c_);
            const auto notified = WaitForSelection();
            if (!notified)
                return TooLate();
            if (*notified == XCB_NONE)
                continue;
            const std::optional<QByteArray> bytes = ReadProperty();
            if (!bytes)
                return TooLate();
            return {target == utf8 ? QString::fromUtf8(*bytes) : QString::fromLatin1(*bytes), {}};
        }
        return {std::nullopt, QStringLiteral("the clipboard holds no text")};
    }

private:
    static PastedText TooLate() {
        return {std::nullopt,
                QStringLiteral("the program holding the text did not answer within a second")};
    }

    // The next event, or none once the deadline has passed or the connection broke.
    Owned<xcb_generic_event_t> NextEvent() {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(c_))
                return Owned<xcb_generic_event_t>(event);
            if (xcb_connection_has_error(c_))
                return nullptr;
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
            if (left <= 0)
                return nullptr;
            pollfd socket{xcb_get_file_descriptor(c_), POLLIN, 0};
            ::poll(&socket, 1, static_cast<int>(left));
        }
    }

    // The property the owner's answer names, XCB_NONE for a refusal; none at the deadline.
    std::optional<xcb_atom_t> WaitForSelection() {
        while (const Owned<xcb_generic_event_t> event = NextEvent()) {
            if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY)
                continue;
            const auto& notify =
                *reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
            if (notify.requestor == window_)
                return notify.property;
        }
        return std::nullopt;
    }

    // A new value of the property, announced once the owner has written it.
    bool WaitForNewValue() {
        while (const Owned<xcb_generic_event_t> event = NextEvent()) {
            if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
                continue;
            const auto& notify = *reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (notify.window == window_ && notify.atom == property_ &&
                notify.state == XCB_PROPERTY_NEW_VALUE)
                return true;
        }
        return false;
    }

    // Reads and deletes the property; its type tells whether the text comes in parts.
    Owned<xcb_get_property_reply_t> TakeProperty() {
        const auto longs = static_cast<std::uint32_t>(maxBytes_ / 4 + 1);
        return Owned<xcb_get_property_reply_t>(xcb_get_property_reply(
            c_, xcb_get_property(c_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, longs),
            nullptr));
    }

    // The text, cut at maxBytes; none when a part did not come in time.
    std::optional<QByteArray> ReadProperty() {
        Owned<xcb_get_property_reply_t> reply = TakeProperty();
        if (!reply)
            return std::nullopt;
        if (reply->type != incr_)
            return Bytes(*reply).left(maxBytes_);
        // Deleting the INCR property asks for the first part; deleting each part for the next,
        // until an empty one ends the text.
        xcb_flush(c_);
        QByteArray text;
        while (text.size() <= maxBytes_) {
            if (!WaitForNewValue())
                return std::nullopt;
            reply = TakeProperty();
            if (!reply)
                return std::nullopt;
            xcb_flush(c_);
            const QByteArray part = Bytes(*reply);
            if (part.isEmpty())
                break;
            text += part;
        }
        return text.left(maxBytes_);
    }

    static QByteArray Bytes(xcb_get_property_reply_t& reply) {
        return {static_cast<const char*>(xcb_get_property_value(&reply)),
                xcb_get_property_value_length(&reply)};
    }

    xcb_connection_t* c_;
    Clock::time_point deadline_;
    qsizetype maxBytes_;
    xcb_window_t window_ = XCB_NONE;
    xcb_atom_t property_ = XCB_NONE;
    xcb_atom_t incr_ = XCB_NONE;
};

X11ClipboardReader::X11ClipboardReader(std::chrono::milliseconds patience) : patience_(patience) {}

X11ClipboardReader::~X11ClipboardReader() {
    if (connection_)
        xcb_disconnect(connection_);
}

// A connection that broke is made anew at the next paste.
xcb_connection_t* X11ClipboardReader::Connection() {
    if (connection_ && xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
    }
    if (!connection_) {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) {
            xcb_disconnect(connection_);
            connection_ = nullptr;
        }
    }
    return connection_;
}

PastedText X11ClipboardReader::TextToPaste(qsizetype maxCharacters, PasteSource source) {
    // Asking our own Qt connection from here would wait for ourselves.
    const QClipboard& clipboard = *QGuiApplication::clipboard();
    const bool own =
        source == PasteSource::Selection ? clipboard.ownsSelection() : clipboard.ownsClipboard();
    xcb_connection_t* connection = own ? nullptr : Connection();
    if (!connection)
        return own_.TextToPaste(maxCharacters, source);
    // Each character takes at most four bytes of UTF-8.
    const qsizetype maxBytes = std::min<qsizetype>(maxCharacters, qsizetype{1} << 26) * 4;
    Transfer transfer(connection, Clock::now() + patience_, maxBytes);
    PastedText pasted = transfer.Run(source);
    if (pasted.text)
        pasted.text = pasted.text->left(maxCharacters);
    return pasted;
}

} // namespace lumivik
