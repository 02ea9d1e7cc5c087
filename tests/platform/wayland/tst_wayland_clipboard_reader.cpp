// The Wayland paste against a stand-in compositor that offers data control and hands the reader
// the selections a test names, each answered as the test says: at once, never, or with nothing.
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>
#include <wayland-client.h>
#include <wayland-server.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include "platform/wayland/wayland_clipboard_reader.h"
#include "wlr-data-control-unstable-v1-server-protocol.h"

using namespace lumivik;
using namespace Qt::StringLiterals;

namespace {

// What one selection offers and how its owner answers.
struct Owner {
    // Text writes the bytes and closes the pipe. Silent keeps the pipe open, so the reader sees
    // neither data nor an end. Nothing closes it unwritten, so the reader meets the end at once.
    enum Answer { Text, Silent, Nothing };
    std::vector<std::string> types;
    Answer answer = Text;
    // Written raw under Text alone, so a test chooses the encoding through the bytes it puts here.
    QByteArray text;
};

// A compositor in a thread with a seat and wlroots' data control, whose clipboard and primary
// selection belong to the given owners (none: empty).
class StandInCompositor {
public:
    // Globals and socket are set up before the thread starts; from then on the event loop there
    // runs the static callbacks below. The offers keep pointers to clipboard_ and primary_, and
    // the globals one to this object, so it must stay where it was built.
    StandInCompositor(std::optional<Owner> clipboard, std::optional<Owner> primary)
        : server_(wl_display_create()),
          clipboard_{this, std::move(clipboard)}, primary_{this, std::move(primary)} {
        wl_global_create(server_, &wl_seat_interface, 1, this, BindSeat);
        wl_global_create(server_, &zwlr_data_control_manager_v1_interface, 2, this, BindManager);
        const char* socket = wl_display_add_socket_auto(server_);
        // An empty name stands for a socket that could not be made; the test checks for it before
        // it builds a reader.
        name_ = socket ? socket : "";
        thread_ = std::thread([this] { wl_display_run(server_); });
        // An answer shows the loop running: wl_display_run would forget a terminate before it.
        if (wl_display* client = socket ? wl_display_connect(socket) : nullptr) {
            wl_display_roundtrip(client);
            wl_display_disconnect(client);
        }
    }
    // The join comes first, so no callback still runs while clients and display are taken down.
    // The clients go before the display they belong to. The descriptors kept for silent owners are
    // closed last, when no paste can be waiting on them any more.
    ~StandInCompositor() {
        wl_display_terminate(server_);
        thread_.join();
        wl_display_destroy_clients(server_);
        wl_display_destroy(server_);
        for (const int fd : unanswered_)
            ::close(fd);
    }
    StandInCompositor(const StandInCompositor&) = delete;
    StandInCompositor& operator=(const StandInCompositor&) = delete;

    const std::string& Name() const { return name_; }
    // Hands out a copy under the lock, since Receive appends from the compositor's thread while
    // the test reads from its own.
    std::vector<std::string> Asked() {
        const std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    // A selection and the compositor it belongs to, as its offers know it.
    struct Selection {
        // The callbacks are static, so the way from an offer back to the log of requests leads
        // through this pointer.
        StandInCompositor* compositor;
        std::optional<Owner> owner;
    };

    static void BindSeat(wl_client* client, void*, std::uint32_t version, std::uint32_t id) {
        // The seat gets no implementation: a client can bind it and pass it to GetDevice, which
        // ignores it, but requests on the seat itself are not served.
        wl_resource_create(client, &wl_seat_interface, static_cast<int>(version), id);
    }
    static void BindManager(wl_client* client, void* data, std::uint32_t version,
                            std::uint32_t id) {
        wl_resource* manager = wl_resource_create(client, &zwlr_data_control_manager_v1_interface,
                                                  static_cast<int>(version), id);
        // The data is the compositor given to wl_global_create; GetDevice takes it back out of the
        // manager's user data.
        wl_resource_set_implementation(manager, &ManagerImplementation, data, nullptr);
    }

    // Reading needs no source, so this only fills its place in the table.
    static void CreateSource(wl_client*, wl_resource*, std::uint32_t) {}
    // Announces both selections as soon as the device is asked for, so a client has them after one
    // round trip. The device takes the manager's version, and the offers take the device's.
    static void GetDevice(wl_client* client, wl_resource* manager, std::uint32_t id, wl_resource*) {
        auto& compositor = *static_cast<StandInCompositor*>(wl_resource_get_user_data(manager));
        const int version = wl_resource_get_version(manager);
        wl_resource* device =
            wl_resource_create(client, &zwlr_data_control_device_v1_interface, version, id);
        wl_resource_set_implementation(device, &DeviceImplementation, &compositor, nullptr);
        // Offer runs as an argument, so the new offer and its types are sent before the selection
        // event that refers to it. For an empty selection it returns null, which the event passes
        // on as "nothing selected".
        zwlr_data_control_device_v1_send_selection(device,
                                                   Offer(client, device, compositor.clipboard_));
        // The primary selection event exists from version 2 of the protocol on; a client bound at
        // version 1 would not know it.
        if (version >= 2)
            zwlr_data_control_device_v1_send_primary_selection(
                device, Offer(client, device, compositor.primary_));
    }
    static void Destroy(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }
    // Serves both set_selection and set_primary_selection, which share a signature; the selections
    // stay as the test gave them.
    static void SetSelection(wl_client*, wl_resource*, wl_resource*) {}

    // A new offer of the owner's types, or none for an empty selection.
    static wl_resource* Offer(wl_client* client, wl_resource* device, Selection& selection) {
        if (!selection.owner)
            return nullptr;
        // The id 0 lets the server choose one, as this object is made by an event and not by a
        // client's request. data_offer must introduce it before its types can be sent on it.
        wl_resource* offer = wl_resource_create(client, &zwlr_data_control_offer_v1_interface,
                                                wl_resource_get_version(device), 0);
        wl_resource_set_implementation(offer, &OfferImplementation, &selection, nullptr);
        zwlr_data_control_device_v1_send_data_offer(device, offer);
        for (const std::string& type : selection.owner->types)
            zwlr_data_control_offer_v1_send_offer(offer, type.c_str());
        return offer;
    }

    // The descriptor is this side's to close. Silent puts it aside for the destructor; the other
    // answers close it here, and that close is what tells the reader the text is complete.
    static void Receive(wl_client*, wl_resource* offer, const char* type, std::int32_t fd) {
        auto& selection = *static_cast<Selection*>(wl_resource_get_user_data(offer));
        // Offer makes no resource for an empty selection, so a request that arrives here has an
        // owner.
        const Owner& owner = *selection.owner;
        StandInCompositor* compositor = selection.compositor;
        {
            // Noted before the answer goes out: once the reader has its text, Asked() shows the
            // request that brought it.
            const std::lock_guard lock(compositor->mutex_);
            compositor->asked_.emplace_back(type);
        }
        if (owner.answer == Owner::Silent) {
            // Needs no lock: only the compositor's thread touches the list until the destructor
            // has joined it.
            compositor->unanswered_.push_back(fd);
            return;
        }
        if (owner.answer == Owner::Text)
            static_cast<void>(::write(fd, owner.text.constData(), std::size_t(owner.text.size())));
        ::close(fd);
    }

    // The entries of these three tables go by position and must follow the request order of the
    // generated protocol header.
    static constexpr struct zwlr_data_control_manager_v1_interface ManagerImplementation {
        CreateSource, GetDevice, Destroy
    };
    static constexpr struct zwlr_data_control_device_v1_interface DeviceImplementation {
        SetSelection, Destroy, SetSelection
    };
    static constexpr struct zwlr_data_control_offer_v1_interface OfferImplementation {
        Receive, Destroy
    };

    wl_display* server_;
    Selection clipboard_;
    Selection primary_;
    std::string name_;
    std::thread thread_;
    // Guards asked_ alone.
    std::mutex mutex_;
    std::vector<std::string> asked_;
    std::vector<int> unanswered_;
};

// Long enough for an owner that answers at once, short enough that the silent row does not hold up
// the run.
constexpr auto Patience = std::chrono::milliseconds(300);
const std::vector<std::string> WlCopyTypes{"text/plain;charset=utf-8", "text/plain", "TEXT",
                                           "STRING", "UTF8_STRING"};

} // namespace

class TestWaylandClipboardReader : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(runtime_.isValid());
        // Must be set before a compositor is built: libwayland creates the socket in this folder,
        // and the reader looks up the bare name there.
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    }

    void aPasteTakesTheOwnersText_data() {
        QTest::addColumn<Owner>("owner");
        QTest::addColumn<int>("source"); // PasteSource
        QTest::addColumn<qsizetype>("maxCharacters");
        // No value means the paste failed and the failure column says why; an empty string is a
        // paste that succeeded with nothing in it.
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<std::vector<std::string>>("asked");
        const int clipboard = int(PasteSource::Clipboard);
        QTest::newRow("UTF-8 at once")
            << Owner{WlCopyTypes, Owner::Text, "#C80000 Grön"_ba} << clipboard << qsizetype(100)
            << std::optional(u"#C80000 Grön"_s) << QString()
            << std::vector<std::string>{"text/plain;charset=utf-8"};
        // Six characters offered and room for three: "255255" becomes "255".
        QTest::newRow("cut to what the field takes")
            << Owner{WlCopyTypes, Owner::Text, "255255"_ba} << clipboard << qsizetype(3)
            << std::optional(u"255"_s) << QString()
            << std::vector<std::string>{"text/plain;charset=utf-8"};
        // The byte F6 is ö in Latin-1 but not valid UTF-8 before an n, so the text comes out right
        // only if STRING is decoded as Latin-1.
        QTest::newRow("Latin-1 where an older owner offers STRING alone")
            << Owner{{"STRING"}, Owner::Text, "Gr\xf6n"_ba} << clipboard << qsizetype(100)
            << std::optional(u"Grön"_s) << QString() << std::vector<std::string>{"STRING"};
        // The expected wording is a fixed text and does not follow Patience.
        QTest::newRow("an owner that never answers is given up once")
            << Owner{WlCopyTypes, Owner::Silent, {}} << clipboard << qsizetype(100)
            << std::optional<QString>()
            << u"the program holding the text did not answer within a second"_s
            << std::vector<std::string>{"text/plain;charset=utf-8"};
        QTest::newRow("an owner that answers with nothing: an empty text")
            << Owner{WlCopyTypes, Owner::Nothing, {}} << clipboard << qsizetype(100)
            << std::optional(u""_s) << QString()
            << std::vector<std::string>{"text/plain;charset=utf-8"};
        // The empty list of requests matters too: an image must be turned down by its type,
        // without being fetched.
        QTest::newRow("no text among the offered types")
            << Owner{{"image/png"}, Owner::Text, "png"_ba} << clipboard << qsizetype(100)
            << std::optional<QString>() << u"the clipboard holds no text"_s
            << std::vector<std::string>{};
        QTest::newRow("the primary selection for the middle button")
            << Owner{WlCopyTypes, Owner::Text, "#336699"_ba} << int(PasteSource::Selection)
            << qsizetype(100) << std::optional(u"#336699"_s) << QString()
            << std::vector<std::string>{"text/plain;charset=utf-8"};
    }
    // The other selection is empty, so that a mix-up shows.
    void aPasteTakesTheOwnersText() {
        QFETCH(Owner, owner);
        QFETCH(int, source);
        QFETCH(qsizetype, maxCharacters);
        QFETCH(std::optional<QString>, text);
        QFETCH(QString, failure);
        QFETCH(std::vector<std::string>, asked);
        const auto pasteSource = static_cast<PasteSource>(source);
        StandInCompositor compositor(
            pasteSource == PasteSource::Clipboard ? std::optional(owner) : std::nullopt,
            pasteSource == PasteSource::Selection ? std::optional(owner) : std::nullopt);
        QVERIFY(!compositor.Name().empty());
        WaylandClipboardReader reader(Patience, compositor.Name());
        QElapsedTimer timer;
        // Started after the reader is built, so only the paste itself counts.
        timer.start();
        const PastedText pasted = reader.TextToPaste(maxCharacters, pasteSource);
        const qint64 took = timer.elapsed();
        QCOMPARE(pasted.text, text);
        QCOMPARE(pasted.failure, failure);
        QCOMPARE(compositor.Asked(), asked);
        // A silent owner must cost one wait: 300 to 799 ms passes, while trying all five types in
        // turn would take 5 × 300 = 1500 ms. Every other row has to finish before the first 300 ms
        // are over.
        if (owner.answer == Owner::Silent)
            QVERIFY2(took >= Patience.count() && took < Patience.count() + 500,
                     qPrintable(QString::number(took)));
        else
            QVERIFY2(took < Patience.count(), qPrintable(QString::number(took)));
    }

    void anEmptyClipboardHoldsNoText() {
        // The primary selection holds "x", so a reader that fell back to it would return that text
        // and leave a request in the log.
        StandInCompositor compositor(std::nullopt, Owner{WlCopyTypes, Owner::Text, "x"_ba});
        WaylandClipboardReader reader(Patience, compositor.Name());
        const PastedText pasted = reader.TextToPaste(100, PasteSource::Clipboard);
        QCOMPARE(pasted.text, std::optional<QString>());
        QCOMPARE(pasted.failure, u"the clipboard holds no text"_s);
        QCOMPARE(compositor.Asked(), std::vector<std::string>{});
    }

private:
    QTemporaryDir runtime_;
};

QTEST_MAIN(TestWaylandClipboardReader)
#include "tst_wayland_clipboard_reader.moc"
