/*
 * Fetches the text for a paste from the Wayland compositor over a short-lived connection of its
 * own, using the wlr data-control protocol, and turns to own_ where that way is not open.
 * TextToPaste connects and runs a Transfer, which binds the globals in one round trip, learns the
 * offers and their types in a second, then reads the chosen type from a pipe. The listener
 * callbacks fill the Transfer's fields while Roundtrip dispatches, so the fields are settled only
 * once it returns true. One deadline covers both round trips and the pipe. The Transfer has to be
 * gone before its connection is closed.
 */
#include "platform/wayland/wayland_clipboard_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>

#include "wlr-data-control-unstable-v1-client-protocol.h"

namespace lumivik {

namespace {

using Clock = std::chrono::steady_clock;

// The text types an owner may offer, in the order they are asked for; all but the last are
// UTF-8, as Qt reads them.
constexpr std::array<const char*, 5> TextTypes{"text/plain;charset=utf-8", "UTF8_STRING",
                                               "text/plain", "TEXT", "STRING"};
// The manager version from which a device reports the primary selection as well.
constexpr std::uint32_t PrimaryVersion = 2;

PastedText NoText() {
    return {std::nullopt, QStringLiteral("the clipboard holds no text")};
}

// A descriptor closed with this object.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Resets to -1, so an early Close followed by the destructor closes the number once; a second
    // close could hit another descriptor opened meanwhile under the same number.
    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

} // namespace

// One paste on a connection made for it: what the owner writes after the deadline goes into a
// pipe that is closed.
class WaylandClipboardReader::Transfer {
public:
    Transfer(wl_display* display, Clock::time_point deadline, qsizetype maxBytes)
        : display_(display), deadline_(deadline), maxBytes_(maxBytes) {}
    // Run can return at several points, so a proxy it never got to is still null here and is
    // skipped.
    ~Transfer() {
        for (const auto& [offer, types] : offers_)
            zwlr_data_control_offer_v1_destroy(offer);
        if (device_)
            zwlr_data_control_device_v1_destroy(device_);
        if (manager_)
            zwlr_data_control_manager_v1_destroy(manager_);
        if (seat_)
            wl_seat_destroy(seat_);
        if (registry_)
            wl_registry_destroy(registry_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The text; none where the compositor offers no data control for the source.
    std::optional<PastedText> Run(PasteSource source) {
        registry_ = wl_display_get_registry(display_);
        wl_registry_add_listener(registry_, &RegistryListener, this);
        if (!Roundtrip())
            return CompositorSilent();
        // No value sends the caller to own_, while a PastedText without text is a final answer
        // with its reason. The clipboard is content with version 1 of the manager; the selection
        // needs version 2.
        if (!manager_ || !seat_ || (source == PasteSource::Selection && managerVersion_ < 2))
            return std::nullopt;
        device_ = zwlr_data_control_manager_v1_get_data_device(manager_, seat_);
        zwlr_data_control_device_v1_add_listener(device_, &DeviceListener, this);
        // The compositor tells a new device the selections at once.
        if (!Roundtrip())
            return CompositorSilent();
        zwlr_data_control_offer_v1* offer =
            source == PasteSource::Selection ? primary_ : clipboard_;
        if (!offer)
            return NoText();
        const std::vector<std::string>& offered = offers_[offer];
        // Our order decides, not the owner's: an owner offering STRING and then UTF8_STRING is
        // asked for UTF8_STRING.
        const auto type = std::find_if(TextTypes.begin(), TextTypes.end(), [&](const char* text) {
            return std::find(offered.begin(), offered.end(), text) != offered.end();
        });
        if (type == TextTypes.end())
            return NoText();
        const std::optional<QByteArray> bytes = Receive(offer, *type);
        if (!bytes)
            return PastedText{
                std::nullopt,
                QStringLiteral("the program holding the text did not answer within a second")};
        return PastedText{std::strcmp(*type, "STRING") == 0 ? QString::fromLatin1(*bytes)
                                                            : QString::fromUtf8(*bytes),
                          {}};
    }

private:
    static PastedText CompositorSilent() {
        return {std::nullopt, QStringLiteral("the compositor did not answer within a second")};
    }

    // The offer's bytes, cut after maxBytes; none when the owner did not end them in time.
    std::optional<QByteArray> Receive(zwlr_data_control_offer_v1* offer, const char* type) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return QByteArray();
        const Descriptor reading(ends[0]);
        Descriptor writing(ends[1]);
        zwlr_data_control_offer_v1_receive(offer, type, writing.Get());
        // The request waits in the client's buffer until it is flushed, and from here on only the
        // pipe is polled; left unsent, it would let the deadline run out.
        wl_display_flush(display_);
        // The owner writes through a duplicate. While our own writing end stayed open, read would
        // never report the end of the text.
        writing.Close();
        QByteArray bytes;
        std::array<char, 65536> buffer{};
        // Goes one read past the limit at most: with maxBytes_ 40, a first read of 65536 bytes
        // ends the loop and left cuts it to 40, without waiting for the owner to finish. With
        // exactly 40 bytes it still waits for the end.
        while (bytes.size() <= maxBytes_) {
            if (!Wait(reading.Get()))
                return std::nullopt;
            const ssize_t n = ::read(reading.Get(), buffer.data(), buffer.size());
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (n <= 0)
                break;
            bytes.append(buffer.data(), n);
        }
        return bytes.left(maxBytes_);
    }

    // Until the descriptor can be read or the deadline has passed.
    bool Wait(int fd) const {
        for (;;) {
            // Rounded up, so that 0.4 ms left polls for 1 ms instead of counting as expired; the
            // time is worked out anew after a signal interrupts poll.
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd ready{fd, POLLIN, 0};
            const int n = ::poll(&ready, 1, static_cast<int>(left));
            if (n > 0)
                return true;
            if (n == 0 || errno != EINTR)
                return false;
        }
    }

    // The compositor's answers up to a sync of its own; false at the deadline or a broken
    // connection.
    bool Roundtrip() {
        bool done = false;
        wl_callback* callback = wl_display_sync(display_);
        wl_callback_add_listener(callback, &SyncListener, &done);
        const bool answered = DispatchUntil(done);
        // Needed after a failure too: the listener holds the address of done, which ends with this
        // call.
        wl_callback_destroy(callback);
        return answered;
    }

    // Takes done by reference because Synced sets it during the dispatch below.
    bool DispatchUntil(const bool& done) {
        while (!done) {
            // Refused while events are still queued; those are dispatched first, since one of them
            // may set done and polling the socket would then wait for nothing.
            if (wl_display_prepare_read(display_) != 0) {
                if (wl_display_dispatch_pending(display_) < 0)
                    return false;
                continue;
            }
            wl_display_flush(display_);
            if (!Wait(wl_display_get_fd(display_))) {
                // A prepared read must be either carried out or cancelled.
                wl_display_cancel_read(display_);
                return false;
            }
            if (wl_display_read_events(display_) < 0 || wl_display_dispatch_pending(display_) < 0)
                return false;
        }
        return true;
    }

    static void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version) {
        auto& transfer = *static_cast<Transfer*>(data);
        if (std::strcmp(interface, wl_seat_interface.name) == 0 && !transfer.seat_) {
            transfer.seat_ =
                static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        } else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0 &&
                   !transfer.manager_) {
            // Binding above the advertised version is a protocol error, and above 2 events could
            // come that DeviceListener has no entry for.
            transfer.managerVersion_ = std::min(version, PrimaryVersion);
            transfer.manager_ = static_cast<zwlr_data_control_manager_v1*>(wl_registry_bind(
                registry, name, &zwlr_data_control_manager_v1_interface, transfer.managerVersion_));
        }
    }
    static void GlobalRemove(void*, wl_registry*, std::uint32_t) {}

    static void DataOffer(void* data, zwlr_data_control_device_v1*,
                          zwlr_data_control_offer_v1* offer) {
        auto& transfer = *static_cast<Transfer*>(data);
        // Makes the entry even if no type follows, so the destructor finds the offer. The listener
        // is added right here because the types arrive as the next events.
        transfer.offers_[offer];
        zwlr_data_control_offer_v1_add_listener(offer, &OfferListener, &transfer);
    }
    static void Selection(void* data, zwlr_data_control_device_v1*,
                          zwlr_data_control_offer_v1* offer) {
        static_cast<Transfer*>(data)->clipboard_ = offer;
    }
    static void Finished(void*, zwlr_data_control_device_v1*) {}
    static void PrimarySelection(void* data, zwlr_data_control_device_v1*,
                                 zwlr_data_control_offer_v1* offer) {
        static_cast<Transfer*>(data)->primary_ = offer;
    }
    static void Offered(void* data, zwlr_data_control_offer_v1* offer, const char* type) {
        static_cast<Transfer*>(data)->offers_[offer].emplace_back(type);
    }
    static void Synced(void* data, wl_callback*, std::uint32_t) {
        *static_cast<bool*>(data) = true;
    }

    // libwayland keeps the pointer to a listener and not a copy, so these tables are static.
    static constexpr wl_registry_listener RegistryListener{Global, GlobalRemove};
    static constexpr zwlr_data_control_device_v1_listener DeviceListener{
        DataOffer, Selection, Finished, PrimarySelection};
    static constexpr zwlr_data_control_offer_v1_listener OfferListener{Offered};
    static constexpr wl_callback_listener SyncListener{Synced};

    wl_display* display_;
    Clock::time_point deadline_;
    // Four times the characters asked for, those counted as 2^26 at most, so the product stays
    // within 2^28.
    qsizetype maxBytes_;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    zwlr_data_control_manager_v1* manager_ = nullptr;
    std::uint32_t managerVersion_ = 0;
    zwlr_data_control_device_v1* device_ = nullptr;
    // Every offer announced, with its types; clipboard_ and primary_ point to keys of this map, or
    // are null for an empty selection.
    std::map<zwlr_data_control_offer_v1*, std::vector<std::string>> offers_;
    zwlr_data_control_offer_v1* clipboard_ = nullptr;
    zwlr_data_control_offer_v1* primary_ = nullptr;
};

WaylandClipboardReader::WaylandClipboardReader(std::chrono::milliseconds patience,
                                               std::string display)
    : patience_(patience), display_(std::move(display)) {}

PastedText WaylandClipboardReader::TextToPaste(qsizetype maxCharacters, PasteSource source) {
    // Asking for our own offer from here would wait for ourselves.
    const QClipboard& clipboard = *QGuiApplication::clipboard();
    if (source == PasteSource::Selection ? clipboard.ownsSelection() : clipboard.ownsClipboard())
        return own_.TextToPaste(maxCharacters, source);
    // With null, libwayland takes the display's name from the environment.
    wl_display* display = wl_display_connect(display_.empty() ? nullptr : display_.c_str());
    if (!display)
        return own_.TextToPaste(maxCharacters, source);
    // Each character takes at most four bytes of UTF-8.
    const qsizetype maxBytes = std::min<qsizetype>(maxCharacters, qsizetype{1} << 26) * 4;
    std::optional<PastedText> pasted;
    {
        // The block ends the Transfer, which destroys its proxies, before the disconnect.
        Transfer transfer(display, Clock::now() + patience_, maxBytes);
        pasted = transfer.Run(source);
    }
    wl_display_disconnect(display);
    if (!pasted)
        return own_.TextToPaste(maxCharacters, source);
    // For 10 characters up to 40 bytes arrive: 40 one-byte letters are cut to 10 here. A character
    // split at byte 40 has at least ten whole ones before it, so its remains go too.
    if (pasted->text)
        *pasted->text = pasted->text->left(maxCharacters);
    return *pasted;
}

} // namespace lumivik
