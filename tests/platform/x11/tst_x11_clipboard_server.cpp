// The process that keeps the clipboard after the window closes, on a real X server: a server
// runs on a connection of its own in a thread, and the test asks for the clipboard as pasting
// programs do.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QTest>

#include "platform/x11/x11_clipboard_server.h"

using namespace lumivik;
using namespace Qt::StringLiterals;

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Owned = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t Atom(xcb_connection_t* c, const QByteArray& name) {
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.constData()),
        nullptr));
    return reply ? reply->atom : XCB_NONE;
}

QByteArray AtomName(xcb_connection_t* c, xcb_atom_t atom) {
    const Owned<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
    if (!reply)
        return {};
    return QByteArray(xcb_get_atom_name_name(reply.get()),
                      xcb_get_atom_name_name_length(reply.get()));
}

// What a pasting program got: the type and bytes of the answer, or nothing when refused.
struct Answer {
    QByteArray type;
    QByteArray bytes;
    int format = 0;
};

// A program on the test's own connection, with a window to receive answers on.
class Client {
public:
    Client() : c_(xcb_connect(nullptr, nullptr)) {
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        window_ = xcb_generate_id(c_);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen_->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        clipboard_ = Atom(c_, "CLIPBOARD");
        xcb_flush(c_);
    }
    // Gives the clipboard back before going, so that the next test finds it free at once.
    ~Client() {
        if (Owner() == window_) {
            xcb_set_selection_owner(c_, XCB_NONE, clipboard_, XCB_CURRENT_TIME);
            Owner();
        }
        xcb_disconnect(c_);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    xcb_connection_t* Connection() const { return c_; }
    xcb_window_t Window() const { return window_; }

    xcb_window_t Owner() {
        const Owned<xcb_get_selection_owner_reply_t> reply(
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, clipboard_), nullptr));
        return reply ? reply->owner : XCB_NONE;
    }

    // The server's time now, from an empty property change on the window.
    xcb_timestamp_t Now() {
        xcb_change_property(c_, XCB_PROP_MODE_APPEND, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            0, nullptr);
        xcb_flush(c_);
        auto event = WaitFor(XCB_PROPERTY_NOTIFY);
        return event ? reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->time : 0;
    }

    void TakeClipboard() {
        xcb_set_selection_owner(c_, window_, clipboard_, Now());
        xcb_flush(c_);
    }

    std::optional<Answer> Convert(const QByteArray& target, bool nameProperty = true,
                                  xcb_timestamp_t time = XCB_CURRENT_TIME) {
        const xcb_atom_t targetAtom = Atom(c_, target);
        const xcb_atom_t property = nameProperty ? Atom(c_, "TEST_ANSWER") : XCB_NONE;
        xcb_convert_selection(c_, window_, clipboard_, targetAtom, property, time);
        xcb_flush(c_);
        const auto event = WaitFor(XCB_SELECTION_NOTIFY);
        if (!event)
            return std::nullopt;
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
        if (notify->property == XCB_NONE)
            return std::nullopt;
        const Owned<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(c_,
                                   xcb_get_property(c_, 1, window_, notify->property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
                                   nullptr));
        if (!reply)
            return std::nullopt;
        Answer answer;
        answer.type = AtomName(c_, reply->type);
        answer.format = reply->format;
        answer.bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                  xcb_get_property_value_length(reply.get()));
        return answer;
    }

private:
    Owned<xcb_generic_event_t> WaitFor(std::uint8_t type) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            while (Owned<xcb_generic_event_t> event{xcb_poll_for_event(c_)}) {
                if ((event->response_type & 0x7F) == type)
                    return event;
            }
            pollfd descriptor{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&descriptor, 1, 100);
        }
        return nullptr;
    }

    xcb_connection_t* c_;
    xcb_screen_t* screen_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
    xcb_atom_t clipboard_ = XCB_NONE;
};

// A server in a thread, on a connection of its own.
class RunningServer {
public:
    RunningServer(const std::string& text, xcb_window_t expectedOwner)
        : c_(xcb_connect(nullptr, nullptr)), thread_([this, text, expectedOwner] {
              took_ = ServeClipboard(c_, text, expectedOwner);
              done_ = true;
          }) {}
    // A server that a failed test left serving is cut off from the X server, which ends it.
    ~RunningServer() {
        if (!done_)
            shutdown(xcb_get_file_descriptor(c_), SHUT_RDWR);
        if (thread_.joinable())
            thread_.join();
        xcb_disconnect(c_);
    }
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    // Waits until the server serves (true) or has given up (false).
    bool Serving(Client& client) {
        for (int i = 0; i < 500 && !done_; ++i) {
            const xcb_window_t owner = client.Owner();
            if (owner != XCB_NONE && owner != client.Window())
                return true;
            QTest::qSleep(10);
        }
        return false;
    }
    bool EndsWithin(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done_ && std::chrono::steady_clock::now() < deadline)
            QTest::qSleep(10);
        return done_;
    }
    bool Took() const { return took_; }

private:
    xcb_connection_t* c_;
    std::atomic<bool> done_ = false;
    std::atomic<bool> took_ = false;
    std::thread thread_;
};

} // namespace

class TestX11ClipboardServer : public QObject {
    Q_OBJECT

private slots:
    void answers_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray code = "#FF9933";
        const QByteArray swedish = "Grön ✓";
        QTest::newRow("a code as UTF8_STRING")
            << code << "UTF8_STRING"_ba << true << "UTF8_STRING"_ba << code;
        QTest::newRow("a code as STRING") << code << "STRING"_ba << true << "STRING"_ba << code;
        QTest::newRow("a code as TEXT comes as STRING")
            << code << "TEXT"_ba << true << "STRING"_ba << code;
        QTest::newRow("a code as text/plain;charset=utf-8")
            << code << "text/plain;charset=utf-8"_ba << true << "text/plain;charset=utf-8"_ba
            << code;
        QTest::newRow("a code as text/plain")
            << code << "text/plain"_ba << true << "text/plain"_ba << code;
        QTest::newRow("Latin-1 letters as STRING are one byte each")
            << "Blå"_ba
            << "STRING"_ba << true << "STRING"_ba
            << "Bl\xe5"_ba;
        QTest::newRow("a character beyond Latin-1 as STRING becomes a question mark")
            << swedish << "STRING"_ba << true << "STRING"_ba
            << "Gr\xf6n ?"_ba;
        QTest::newRow("a character beyond Latin-1 as TEXT comes as UTF8_STRING")
            << swedish << "TEXT"_ba << true << "UTF8_STRING"_ba << swedish;
        QTest::newRow("an empty text")
            << QByteArray() << "UTF8_STRING"_ba << true << "UTF8_STRING"_ba << QByteArray();
        QTest::newRow("an image is refused")
            << code << "image/png"_ba << false << QByteArray() << QByteArray();
        QTest::newRow("MULTIPLE is refused")
            << code << "MULTIPLE"_ba << false << QByteArray() << QByteArray();
        QTest::newRow("SAVE_TARGETS is refused")
            << code << "SAVE_TARGETS"_ba << false << QByteArray() << QByteArray();
    }
    void answers() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, target);
        QFETCH(bool, answered);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, bytes);
        Client client;
        RunningServer server(text.toStdString(), XCB_NONE);
        QVERIFY(server.Serving(client));
        const std::optional<Answer> answer = client.Convert(target);
        QCOMPARE(answer.has_value(), answered);
        if (answer) {
            QCOMPARE(answer->type, type);
            QCOMPARE(answer->format, 8);
            QCOMPARE(answer->bytes, bytes);
        }
        client.TakeClipboard();
        QVERIFY(server.EndsWithin(std::chrono::seconds(5)));
    }

    void theTargetsNameEveryTextFormAndTheTimestamp() {
        Client client;
        RunningServer server("#000080", XCB_NONE);
        QVERIFY(server.Serving(client));
        const std::optional<Answer> answer = client.Convert("TARGETS");
        QVERIFY(answer);
        QCOMPARE(answer->type, "ATOM"_ba);
        QCOMPARE(answer->format, 32);
        std::set<QByteArray> names;
        for (qsizetype at = 0; at + 4 <= answer->bytes.size(); at += 4) {
            xcb_atom_t atom = 0;
            std::memcpy(&atom, answer->bytes.constData() + at, 4);
            names.insert(AtomName(client.Connection(), atom));
        }
        const std::set<QByteArray> expected = {"TARGETS",   "TIMESTAMP", "UTF8_STRING",
                                               "STRING",    "TEXT",      "text/plain;charset=utf-8",
                                               "text/plain"};
        QCOMPARE(names, expected);
        const std::optional<Answer> timestamp = client.Convert("TIMESTAMP");
        QVERIFY(timestamp);
        QCOMPARE(timestamp->type, "INTEGER"_ba);
        QCOMPARE(timestamp->bytes.size(), 4);
        client.TakeClipboard();
        QVERIFY(server.EndsWithin(std::chrono::seconds(5)));
    }

    // Clients older than ICCCM 2 name no property; the answer then comes in the target's name.
    void aRequestWithoutAPropertyIsAnsweredInTheTarget() {
        Client client;
        RunningServer server("#008000", XCB_NONE);
        QVERIFY(server.Serving(client));
        const std::optional<Answer> answer = client.Convert("UTF8_STRING", false);
        QVERIFY(answer);
        QCOMPARE(answer->bytes, "#008000"_ba);
        client.TakeClipboard();
        QVERIFY(server.EndsWithin(std::chrono::seconds(5)));
    }

    void aRequestFromBeforeTheTakeIsRefused() {
        Client client;
        const xcb_timestamp_t before = client.Now();
        QTest::qSleep(20);
        RunningServer server("#008000", XCB_NONE);
        QVERIFY(server.Serving(client));
        QVERIFY(!client.Convert("UTF8_STRING", true, before));
        QVERIFY(client.Convert("UTF8_STRING", true, client.Now()));
        client.TakeClipboard();
        QVERIFY(server.EndsWithin(std::chrono::seconds(5)));
    }

    // It takes the clipboard from the closing program or when nobody holds it, never from a
    // program that copied since.
    void takesTheClipboardOnlyFromTheClosingProgram_data() {
        QTest::addColumn<bool>("clientHolds");
        QTest::addColumn<bool>("clientIsTheClosingProgram");
        QTest::addColumn<bool>("takes");
        QTest::newRow("nobody holds it") << false << false << true;
        QTest::newRow("the closing program holds it") << true << true << true;
        QTest::newRow("another program holds it") << true << false << false;
    }
    void takesTheClipboardOnlyFromTheClosingProgram() {
        QFETCH(bool, clientHolds);
        QFETCH(bool, clientIsTheClosingProgram);
        QFETCH(bool, takes);
        Client client;
        if (clientHolds)
            client.TakeClipboard();
        QCOMPARE(client.Owner(), clientHolds ? client.Window() : xcb_window_t{XCB_NONE});
        const xcb_window_t closing = clientIsTheClosingProgram ? client.Window() : 0x1234567;
        RunningServer server("#800000", closing);
        if (!takes) {
            QVERIFY(server.EndsWithin(std::chrono::seconds(5)));
            QVERIFY(!server.Took());
            QCOMPARE(client.Owner(), client.Window());
            return;
        }
        QVERIFY(server.Serving(client));
        QCOMPARE(client.Convert("UTF8_STRING")->bytes, "#800000"_ba);
        client.TakeClipboard();
        QVERIFY(server.EndsWithin(std::chrono::seconds(1)));
        QVERIFY(server.Took());
    }

    void endsWhenTheXServerConnectionEnds() {
        Client client;
        RunningServer server("#000080", XCB_NONE);
        QVERIFY(server.Serving(client));
        xcb_kill_client(client.Connection(), client.Owner());
        xcb_flush(client.Connection());
        QVERIFY(server.EndsWithin(std::chrono::seconds(1)));
        QCOMPARE(client.Owner(), xcb_window_t{XCB_NONE});
    }
};

QTEST_GUILESS_MAIN(TestX11ClipboardServer)
#include "tst_x11_clipboard_server.moc"
