// The process that keeps the clipboard after the window closes, on a real X server: a server
// runs on a connection of its own in a thread, or the keeper runs as the program starts it, and
// the test asks for the clipboard as pasting programs do.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QProcess>
#include <QTest>

#include "platform/x11/keeper/x11_clipboard_server.h"
#include "platform/x11/xcb_owned.h"

using namespace lumivik;
using namespace Qt::StringLiterals;

namespace {

// A failed request gives a null reply and so an empty name. That is what atom 0, the type of a
// property that does not exist, comes to, as the X server answers it with an error.
QByteArray AtomName(xcb_connection_t* c, xcb_atom_t atom) {
    const Owned<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
    if (!reply)
        return {};
    // The name in the reply has no terminating zero, so its length has to be passed along.
    return QByteArray(xcb_get_atom_name_name(reply.get()),
                      xcb_get_atom_name_name_length(reply.get()));
}

// What a pasting program got: the type and bytes of the answer, or nothing when refused.
struct Answer {
    QByteArray type;
    QByteArray bytes;
    // Bits per unit, as the X property states it: 8 for texts, 32 for a list of atoms.
    int format = 0;
    // The bytes came in parts (INCR).
    bool inParts = false;
};

// A large text whose every line differs, so that a part lost, doubled or out of order shows.
QByteArray NumberedLines(qsizetype size) {
    QByteArray text;
    text.reserve(size);
    // Each line is ten digits and a space, 11 bytes. For a size of 25 the loop stops after three
    // lines, at 33 bytes, and the cut below leaves exactly 25, the last line broken off.
    for (int line = 0; text.size() < size; ++line)
        text += QByteArray::number(line).rightJustified(10, '0') + ' ';
    text.truncate(size);
    return text;
}

// A program on the test's own connection, with a window to receive answers on.
class Client {
public:
    Client() : c_(xcb_connect(nullptr, nullptr)) {
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        window_ = xcb_generate_id(c_);
        // Now() and WaitForNewValue() live on PropertyNotify, which the X server reports only to
        // those that select it. SelectionNotify needs no mask: its sender addresses it to the
        // window itself.
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen_->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        clipboard_ = Atom(c_, "CLIPBOARD");
        xcb_flush(c_);
    }
    // Gives the clipboard back before going, so that the next test finds it free at once.
    ~Client() {
        // Asked first, because a server or keeper under test may hold the clipboard by now, and
        // that one must not be cleared. The second Owner() is there for its round trip: the X
        // server handles a connection's requests in order, so once it has answered, the clipboard
        // has been given up, and only then is the connection closed.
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

    xcb_window_t Owner() { return SelectionOwner(c_, clipboard_); }

    // The server's time now, from an empty property change on the window.
    xcb_timestamp_t Now() {
        // Appending nothing leaves the property's value as it was, yet still causes a
        // PropertyNotify, and that event carries the time.
        xcb_change_property(c_, XCB_PROP_MODE_APPEND, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            0, nullptr);
        xcb_flush(c_);
        auto event = WaitFor(XCB_PROPERTY_NOTIFY);
        // Without an event in time the result is 0, which is XCB_CURRENT_TIME.
        return event ? reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->time : 0;
    }

    // Taken with a real server time, as the X server ignores a claim older than the last change of
    // owner. The previous owner is told that it lost the clipboard; the tests use this to make a
    // server or keeper end.
    void TakeClipboard() {
        xcb_set_selection_owner(c_, window_, clipboard_, Now());
        xcb_flush(c_);
    }

    // Asks for the text and waits only for the answer to begin, taking none of it: true when
    // it names the property.
    bool Ask(const QByteArray& target) {
        // The property stays unread and undeleted. For a large text that leaves the transfer at
        // its very beginning, since the owner waits for the deletion before it sends a part.
        xcb_convert_selection(
            c_, window_, clipboard_,
            Atom(c_, std::string_view(target.constData(), static_cast<std::size_t>(target.size()))),
            Atom(c_, "TEST_ANSWER"), XCB_CURRENT_TIME);
        xcb_flush(c_);
        const auto event = WaitFor(XCB_SELECTION_NOTIFY);
        return event &&
               reinterpret_cast<const xcb_selection_notify_event_t*>(event.get())->property !=
                   XCB_NONE;
    }

    // Asks for the clipboard and collects the whole answer, joining the parts if it comes in
    // parts. A refusal, a missing answer and a transfer that stops midway all give nothing. The
    // property to read is the one named in the notification, not the one asked for, so a request
    // that names none works the same way.
    std::optional<Answer> Convert(const QByteArray& target, bool nameProperty = true,
                                  xcb_timestamp_t time = XCB_CURRENT_TIME) {
        const xcb_atom_t targetAtom =
            Atom(c_, std::string_view(target.constData(), static_cast<std::size_t>(target.size())));
        const xcb_atom_t property = nameProperty ? Atom(c_, "TEST_ANSWER") : XCB_NONE;
        xcb_convert_selection(c_, window_, clipboard_, targetAtom, property, time);
        xcb_flush(c_);
        const auto event = WaitFor(XCB_SELECTION_NOTIFY);
        if (!event)
            return std::nullopt;
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
        if (notify->property == XCB_NONE)
            return std::nullopt;
        std::optional<Answer> answer = Take(notify->property);
        if (!answer || answer->type != "INCR")
            return answer;
        // Deleting the size asks for the first part; each part taken asks for the next, until
        // an empty one.
        Answer whole{.type = {}, .bytes = {}, .format = 0, .inParts = true};
        for (;;) {
            // The deletion made by Take() is itself reported as a PropertyNotify, so waiting for
            // just any change would read the property before the next part is there.
            if (!WaitForNewValue(notify->property))
                return std::nullopt;
            const std::optional<Answer> part = Take(notify->property);
            if (!part)
                return std::nullopt;
            // A text that comes in two parts takes three passes: two with bytes and one with the
            // empty part that ends it. The type and format are those of the parts, as the property
            // that opened the transfer had the type INCR.
            if (part->bytes.isEmpty())
                return whole;
            whole.type = part->type;
            whole.format = part->format;
            whole.bytes += part->bytes;
        }
    }

private:
    // Reads the property and deletes it.
    std::optional<Answer> Take(xcb_atom_t property) {
        // The 1 in the request asks for deletion, which the X server does only when the value was
        // read to its end. The length counts units of four bytes, so 1 << 20 allows 4 MiB, more
        // than the largest text used here. The deletion also tells the owner to go on with the
        // next part.
        const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c_, xcb_get_property(c_, 1, window_, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
            nullptr));
        if (!reply)
            return std::nullopt;
        Answer answer;
        answer.type = AtomName(c_, reply->type);
        answer.format = reply->format;
        // The length is in bytes whatever the format: seven atoms of format 32 give 28.
        answer.bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                  xcb_get_property_value_length(reply.get()));
        return answer;
    }

    // Skips deletions and changes of other properties, such as the one Now() makes. The time limit
    // of WaitFor() starts anew for each event skipped.
    bool WaitForNewValue(xcb_atom_t property) {
        while (const auto event = WaitFor(XCB_PROPERTY_NOTIFY)) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (notify->atom == property && notify->state == XCB_PROPERTY_NEW_VALUE)
                return true;
        }
        return false;
    }

private:
    // Gives the next event of the type, or null after ten seconds, and drops every other event on
    // the way. Convert() relies on the dropping: a property change that arrived ahead of the
    // SelectionNotify is gone by the time it waits for the first part, and cannot be taken for it.
    Owned<xcb_generic_event_t> WaitFor(std::uint8_t type) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            while (Owned<xcb_generic_event_t> event{xcb_poll_for_event(c_)}) {
                // The top bit marks an event that another client sent, as a SelectionNotify is: it
                // arrives as 31 + 128 = 159, and the mask makes it 31 again.
                if ((event->response_type & 0x7F) == type)
                    return event;
            }
            // Reached only when xcb has no event queued, since poll() sees the socket and not
            // xcb's queue. The wait is cut into 100 ms so that the deadline is looked at again.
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
    // The text is captured by copy, as the thread may outlive the caller's string. The result is
    // stored before done_, so whoever sees done_ set also sees the final took_.
    RunningServer(const std::string& text, xcb_window_t expectedOwner)
        : c_(xcb_connect(nullptr, nullptr)), thread_([this, text, expectedOwner] {
              took_ = ServeClipboard(c_, text, expectedOwner);
              done_ = true;
          }) {}
    // A server that a failed test left serving is cut off from the X server, which ends it.
    ~RunningServer() {
        if (!done_)
            shutdown(xcb_get_file_descriptor(c_), SHUT_RDWR);
        // The thread uses the connection until ServeClipboard returns, so it has to be joined
        // before the connection is freed.
        if (thread_.joinable())
            thread_.join();
        xcb_disconnect(c_);
    }
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    // Waits until the server serves (true) or has given up (false).
    bool Serving(Client& client) {
        // Up to 500 rounds of 10 ms, about five seconds, after which the answer is false as well.
        // The client's own window does not count as serving: when it plays the closing program, it
        // holds the clipboard until the server takes over.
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
    // Has a meaning only once the server has ended; while it still serves, this is false.
    bool Took() const { return took_; }

private:
    xcb_connection_t* c_;
    // Both flags must stay declared before thread_. Members are initialised in the order of
    // declaration, and the thread writes to the flags as soon as it starts.
    std::atomic<bool> done_ = false;
    std::atomic<bool> took_ = false;
    std::thread thread_;
};

// lumivik-clipboard, started as the program starts it: the text on its standard input and the
// window that may be replaced as its argument.
class RunningKeeper {
public:
    // Closing the write channel gives the keeper the end of its input once the text has been
    // written. The default owner, 0, is no window.
    explicit RunningKeeper(const QByteArray& text, const QString& owner = u"0"_s) {
        keeper_.start(QStringLiteral(LUMIVIK_KEEPER), {owner});
        keeper_.waitForStarted();
        keeper_.write(text);
        keeper_.closeWriteChannel();
    }
    ~RunningKeeper() {
        if (keeper_.state() != QProcess::NotRunning) {
            keeper_.kill();
            keeper_.waitForFinished();
        }
    }
    RunningKeeper(const RunningKeeper&) = delete;
    RunningKeeper& operator=(const RunningKeeper&) = delete;

    bool Serving(Client& client) {
        for (int i = 0; i < 500 && keeper_.state() != QProcess::NotRunning; ++i) {
            const xcb_window_t owner = client.Owner();
            if (owner != XCB_NONE && owner != client.Window())
                return true;
            // More than a pause: no event loop runs here, so this call is what lets QProcess write
            // the rest of a large text to the keeper and notice that it ended. A plain sleep would
            // do neither.
            keeper_.waitForFinished(10);
        }
        return false;
    }
    // The exit status once it ended within the limit.
    std::optional<int> EndsWithin(std::chrono::milliseconds limit) {
        // Ask only once, and while QProcess still counts the keeper as running: waitForFinished()
        // also returns false for a process already seen to end. A keeper that crashed gives
        // nothing, like one still running.
        if (!keeper_.waitForFinished(static_cast<int>(limit.count())) ||
            keeper_.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return keeper_.exitCode();
    }

private:
    QProcess keeper_;
};

} // namespace

// Drives the clipboard server and the keeper from outside, through real requests. Where a test has
// both a Client and a server or keeper, the Client is declared first and so destroyed last: the
// other side is gone before the Client gives back the clipboard. Taking the clipboard is the
// ordinary way to end a server, and the tests check that it then ends in time.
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
        // The letter å is two bytes in UTF-8, C3 A5, and the one byte E5 in Latin-1.
        QTest::newRow("Latin-1 letters as STRING are one byte each")
            << "Blå"_ba
            << "STRING"_ba << true << "STRING"_ba
            << "Bl\xe5"_ba;
        // The ö fits in Latin-1 as F6, the check mark, U+2713, does not. The escape \xf6 ends
        // before the n only because n is no hexadecimal digit.
        QTest::newRow("a character beyond Latin-1 as STRING becomes a question mark")
            << swedish << "STRING"_ba << true << "STRING"_ba
            << "Gr\xf6n ?"_ba;
        // The answer to TEXT depends on the content: STRING while every character fits in Latin-1,
        // as for the code above, and UTF8_STRING otherwise.
        QTest::newRow("a character beyond Latin-1 as TEXT comes as UTF8_STRING")
            << swedish << "TEXT"_ba << true << "UTF8_STRING"_ba << swedish;
        // An empty text is still an answer, with a type and no bytes, and so differs from a
        // refusal.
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
        // Each atom takes four bytes. They are copied out, as the byte array promises no alignment
        // for an atom. The set leaves the order of the targets open.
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
        // X server times count milliseconds; the pause makes sure that the server's take is later
        // than the time noted.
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
        // Checks the starting point: an owner left over from an earlier test would make the rows
        // mean something else.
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
        // Killing by the owner's window closes the whole connection that created it, which is the
        // server's. The X server then leaves the clipboard without an owner.
        xcb_kill_client(client.Connection(), client.Owner());
        xcb_flush(client.Connection());
        QVERIFY(server.EndsWithin(std::chrono::seconds(1)));
        QCOMPARE(client.Owner(), xcb_window_t{XCB_NONE});
    }

    // A text larger than one part goes in parts, whole and in order, in every text form.
    void aLargeTextGoesInParts_data() {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("inParts");
        // The limit is 256 * 1024 = 262144 bytes: this row is exactly at it, the next one a byte
        // above.
        QTest::newRow("a quarter mebibyte goes at once")
            << "UTF8_STRING"_ba << qsizetype{256 * 1024} << false;
        QTest::newRow("a byte more goes in two parts")
            << "UTF8_STRING"_ba << qsizetype{256 * 1024 + 1} << true;
        QTest::newRow("one mebibyte as UTF8_STRING")
            << "UTF8_STRING"_ba << qsizetype{1 << 20} << true;
        QTest::newRow("one mebibyte as STRING") << "STRING"_ba << qsizetype{1 << 20} << true;
        QTest::newRow("one mebibyte as text/plain")
            << "text/plain"_ba << qsizetype{1 << 20} << true;
    }
    void aLargeTextGoesInParts() {
        QFETCH(QByteArray, target);
        QFETCH(qsizetype, size);
        QFETCH(bool, inParts);
        const QByteArray text = NumberedLines(size);
        Client client;
        RunningServer server(text.toStdString(), XCB_NONE);
        QVERIFY(server.Serving(client));
        // The second round shows that a finished transfer leaves the server able to send the same
        // text from its start again. The lines are plain ASCII, so the bytes are the same in every
        // target.
        for (int round = 0; round < 2; ++round) {
            const std::optional<Answer> answer = client.Convert(target);
            QVERIFY(answer);
            QCOMPARE(answer->inParts, inParts);
            QCOMPARE(answer->type, target);
            QCOMPARE(answer->format, 8);
            QCOMPARE(answer->bytes.size(), text.size());
            QVERIFY(answer->bytes == text);
        }
        client.TakeClipboard();
        QVERIFY(server.EndsWithin(std::chrono::seconds(1)));
    }

    // A requestor that goes in the middle of a transfer leaves the server serving others.
    void aRequestorThatGoesMidwayLeavesTheServerServing() {
        Client client;
        const QByteArray text = NumberedLines(1 << 20);
        RunningServer server(text.toStdString(), XCB_NONE);
        QVERIFY(server.Serving(client));
        {
            // The transfer has begun when Ask() returns. The end of the block closes the
            // connection, and its window goes with it, before any part was taken.
            Client leaving;
            QVERIFY(leaving.Ask("UTF8_STRING"));
        }
        const std::optional<Answer> answer = client.Convert("UTF8_STRING");
        QVERIFY(answer);
        QVERIFY(answer->bytes == text);
        client.TakeClipboard();
        QVERIFY(server.EndsWithin(std::chrono::seconds(1)));
    }

    // The executable as the program starts it.
    void theKeeperServesItsInputUntilTheClipboardIsTaken_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("a code") << "#808080"_ba;
        QTest::newRow("one mebibyte, in parts") << NumberedLines(1 << 20);
    }
    void theKeeperServesItsInputUntilTheClipboardIsTaken() {
        QFETCH(QByteArray, text);
        Client client;
        RunningKeeper keeper(text);
        QVERIFY(keeper.Serving(client));
        const std::optional<Answer> answer = client.Convert("UTF8_STRING");
        QVERIFY(answer);
        QCOMPARE(answer->inParts, text.size() > 256 * 1024);
        QVERIFY(answer->bytes == text);
        client.TakeClipboard();
        QCOMPARE(keeper.EndsWithin(std::chrono::seconds(1)), std::optional<int>(0));
    }

    void theKeeperEndsWithTheXServerConnection() {
        Client client;
        RunningKeeper keeper("#000080");
        QVERIFY(keeper.Serving(client));
        xcb_kill_client(client.Connection(), client.Owner());
        xcb_flush(client.Connection());
        // Only a normal end is asked for here, whatever the exit status.
        QVERIFY(keeper.EndsWithin(std::chrono::seconds(1)));
    }

    // A program that copied after the closing one keeps its clipboard: the keeper gives up.
    void theKeeperLeavesAClipboardTakenSince() {
        Client client;
        client.TakeClipboard();
        RunningKeeper keeper("#800000", u"0x1234567"_s);
        // Status 1 tells that the clipboard was not taken, 0 that it was served until another
        // program took it, and 2, below, that the argument was wrong.
        QCOMPARE(keeper.EndsWithin(std::chrono::seconds(5)), std::optional<int>(1));
        QCOMPARE(client.Owner(), client.Window());
    }

    void theKeeperRefusesAWrongArgument_data() {
        QTest::addColumn<QString>("argument");
        QTest::newRow("not a number") << u"window"_s;
        QTest::newRow("nothing") << QString();
    }
    void theKeeperRefusesAWrongArgument() {
        QFETCH(QString, argument);
        RunningKeeper keeper("#800000", argument);
        QCOMPARE(keeper.EndsWithin(std::chrono::seconds(5)), std::optional<int>(2));
    }
};

// Without a GUI application Qt makes no X connection in this process, so the clipboard is touched
// only through the connections the tests open themselves.
QTEST_GUILESS_MAIN(TestX11ClipboardServer)
#include "tst_x11_clipboard_server.moc"
