// The grab of a pick without the window, on a real X server: granted, it keeps every other
// client from the pointer and the keyboard until released; held by another client, it is asked
// again for a while and then refused with the reason, leaving nothing grabbed; a client that
// lets go within that while (a shortcut's key still down) loses nothing.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "platform/x11/x11_input_grab.h"

using namespace Qt::StringLiterals;
using namespace lumivik;

namespace {

// Another client on a connection of its own.
class OtherClient {
public:
    // A null display name makes xcb take the server from DISPLAY. Each instance opens its own
    // connection, so the server counts it as a client apart from the application and from other
    // instances.
    OtherClient() : connection_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~OtherClient() { xcb_disconnect(connection_); }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    // Waits for the server's reply, so the grab is decided when this returns. The grab is taken on
    // the root window, so this client needs no window of its own.
    std::uint8_t GrabPointer() {
        return Status(xcb_grab_pointer_reply(
            connection_,
            xcb_grab_pointer(connection_, 0, root_, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                             XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
            nullptr));
    }
    std::uint8_t GrabKeyboard() {
        return Status(
            xcb_grab_keyboard_reply(connection_,
                                    xcb_grab_keyboard(connection_, 0, root_, XCB_CURRENT_TIME,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                    nullptr));
    }
    // Ungrab requests have no reply. The focus query after them does, and the server handles one
    // connection's requests in order, so once it is answered both grabs are gone and another
    // client can ask at once.
    void Release() {
        xcb_ungrab_pointer(connection_, XCB_CURRENT_TIME);
        xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

private:
    // Frees the reply, which xcb leaves to the caller. No reply gives 0xFF, which is none of the
    // grab statuses, so a broken connection fails the comparison instead of passing for success,
    // which is 0.
    template <typename Reply> static std::uint8_t Status(Reply* reply) {
        const std::uint8_t status = reply ? reply->status : 0xFF;
        std::free(reply);
        return status;
    }
    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
};

// One pixel placed off the screen, mapped without the window manager. It returns right after
// show(), without waiting for the window to be exposed.
std::unique_ptr<QWindow> ShownWindow() {
    auto window = std::make_unique<QWindow>();
    window->setFlags(Qt::ToolTip | Qt::X11BypassWindowManagerHint);
    window->setGeometry(-16, -16, 1, 1);
    window->show();
    return window;
}

} // namespace

class TestX11InputGrab : public QObject {
    Q_OBJECT

private slots:
    void grantedUntilReleased() {
        const auto grab = X11InputGrab::Open();
        QVERIFY(grab);
        const auto window = ShownWindow();
        QCOMPARE(grab->Grab(*window), QString());
        OtherClient other;
        // Has to be asked on another connection: the server lets a client repeat its own grab, so
        // only a different one is told ALREADY_GRABBED.
        QCOMPARE(other.GrabPointer(), XCB_GRAB_STATUS_ALREADY_GRABBED);
        QCOMPARE(other.GrabKeyboard(), XCB_GRAB_STATUS_ALREADY_GRABBED);
        grab->Release();
        // Nothing waits between the release and this request, so the release must have taken
        // effect on the server by the time Release() returns.
        QCOMPARE(other.GrabPointer(), XCB_GRAB_STATUS_SUCCESS);
        QCOMPARE(other.GrabKeyboard(), XCB_GRAB_STATUS_SUCCESS);
        other.Release();
    }

    void refusedWhileAnotherHolds_data() {
        QTest::addColumn<bool>("pointer");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the pointer") << true << u"another program holds the pointer"_s;
        QTest::newRow("the keyboard") << false << u"another program holds the keyboard"_s;
    }
    void refusedWhileAnotherHolds() {
        QFETCH(bool, pointer);
        QFETCH(QString, reason);
        OtherClient holder;
        // The holder takes only one of the two devices, so each row meets the refusal for that
        // device and its own reason.
        QCOMPARE(pointer ? holder.GrabPointer() : holder.GrabKeyboard(), XCB_GRAB_STATUS_SUCCESS);
        const auto grab = X11InputGrab::Open();
        const auto window = ShownWindow();
        QElapsedTimer asked;
        asked.start();
        QCOMPARE(grab->Grab(*window), reason);
        QVERIFY2(asked.elapsed() >= 900, "refused without asking again");
        // Nothing of it is left: a third client has what the holder does not.
        OtherClient third;
        QCOMPARE(pointer ? third.GrabKeyboard() : third.GrabPointer(), XCB_GRAB_STATUS_SUCCESS);
        third.Release();
        holder.Release();
    }

    void grantedOnceTheOtherLetsGo() {
        OtherClient holder;
        QCOMPARE(holder.GrabKeyboard(), XCB_GRAB_STATUS_SUCCESS);
        // The release needs a thread of its own because Grab() blocks this one while it asks
        // again. The 200 ms lie well within the 900 ms that refusedWhileAnotherHolds requires
        // before a refusal.
        std::thread release([&holder] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            holder.Release();
        });
        const auto grab = X11InputGrab::Open();
        const auto window = ShownWindow();
        const QString refused = grab->Grab(*window);
        // Joined before the comparison: a failing QCOMPARE returns from the test, and destroying a
        // thread still joinable would end the whole program.
        release.join();
        QCOMPARE(refused, QString());
        grab->Release();
    }

    void refusedForAWindowNotShown() {
        const auto grab = X11InputGrab::Open();
        QWindow hidden;
        // Creates the native window without mapping it, so there is a window to ask for, but not a
        // viewable one.
        hidden.create();
        QElapsedTimer asked;
        asked.start();
        QCOMPARE(grab->Grab(hidden),
                 u"the pointer cannot be grabbed for a window that is not shown"_s);
        QVERIFY2(asked.elapsed() < 500, "asked again for a window that cannot have it");
    }
};

QTEST_MAIN(TestX11InputGrab)
#include "tst_x11_input_grab.moc"
