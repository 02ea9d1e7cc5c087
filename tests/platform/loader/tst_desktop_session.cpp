// The one decision of which desktop the program runs on, from Qt's platform and the environment.
#include <QString>
#include <QTest>

#include "platform/loader/desktop_session.h"

using namespace lumivik;

// Feeds DesktopSessionOf a table of platform names and environment values and compares each result
// with the expected session. The rows come from session_data, and session runs once for each,
// fetching the columns by name. The inputs are passed as plain strings, so no row depends on the
// desktop the test runs on. When a comparison fails, toString puts readable session names in the
// message.
Q_DECLARE_METATYPE(DesktopSession)

namespace lumivik {

// QCOMPARE finds this by argument-dependent lookup, so it has to stay in the enum's namespace. Qt
// Test frees the result with delete[], hence qstrdup and not a bare literal.
char* toString(DesktopSession session) {
    switch (session) {
    case DesktopSession::X11:
        return qstrdup("X11");
    case DesktopSession::Wayland:
        return qstrdup("Wayland");
    case DesktopSession::XWayland:
        return qstrdup("XWayland");
    case DesktopSession::Windows:
        return qstrdup("Windows");
    case DesktopSession::Other:
        return qstrdup("Other");
    }
    // Reached only by a value outside the enumerators listed above.
    return qstrdup("?");
}

} // namespace lumivik

class TestDesktopSession : public QObject {
    Q_OBJECT

private slots:
    void session_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<DesktopSession>("session");
        QTest::newRow("native Wayland")
            << u"wayland"_qs << u"wayland-0"_qs << u"wayland"_qs << DesktopSession::Wayland;
        // Both variables are empty, so the platform name alone must decide, and an exact match on
        // "wayland" would miss it.
        QTest::newRow("Wayland with EGL, nothing said")
            << u"wayland-egl"_qs << QString() << QString() << DesktopSession::Wayland;
        QTest::newRow("X11 session") << u"xcb"_qs << QString() << u"x11"_qs << DesktopSession::X11;
        QTest::newRow("X11 with nothing said")
            << u"xcb"_qs << QString() << QString() << DesktopSession::X11;
        QTest::newRow("X11 on a text console's session type")
            << u"xcb"_qs << QString() << u"tty"_qs << DesktopSession::X11;
        QTest::newRow("XWayland, compositor named")
            << u"xcb"_qs << u"wayland-0"_qs << QString() << DesktopSession::XWayland;
        // Either variable is enough to turn xcb into XWayland; the capital W checks that case is
        // ignored.
        QTest::newRow("XWayland, session type only, any case")
            << u"xcb"_qs << QString() << u"Wayland"_qs << DesktopSession::XWayland;
        // The compositor's name outweighs a session type of x11.
        QTest::newRow("XWayland, compositor named in an X11 session")
            << u"xcb"_qs << u"wayland-1"_qs << u"x11"_qs << DesktopSession::XWayland;
        QTest::newRow("offscreen")
            << u"offscreen"_qs << QString() << QString() << DesktopSession::Other;
        // Wayland variables count for xcb, but must not change offscreen.
        QTest::newRow("offscreen in a Wayland session")
            << u"offscreen"_qs << u"wayland-0"_qs << u"wayland"_qs << DesktopSession::Other;
        QTest::newRow("VNC in an X11 session")
            << u"vnc"_qs << QString() << u"x11"_qs << DesktopSession::Other;
        QTest::newRow("Windows") << u"windows"_qs << QString() << QString()
                                 << DesktopSession::Windows;
        QTest::newRow("Windows, whatever the environment says")
            << u"windows"_qs << u"wayland-0"_qs << u"wayland"_qs << DesktopSession::Windows;
        QTest::newRow("Windows' direct2d platform is Qt's alone")
            << u"direct2d"_qs << QString() << QString() << DesktopSession::Other;
    }

    // QFETCH needs the names and types declared in session_data.
    void session() {
        QFETCH(QString, platform);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, sessionType);
        QFETCH(DesktopSession, session);
        QCOMPARE(DesktopSessionOf(platform, waylandDisplay, sessionType), session);
    }
};

QTEST_GUILESS_MAIN(TestDesktopSession)
#include "tst_desktop_session.moc"
