// The backends made for each desktop session. On the offscreen platform no X11 backend can reach
// a display, so the X11 rows show Qt's own taking their place.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "platform/loader/backend_bundle.h"
#include "platform/platform.h"

using namespace lumivik;

Q_DECLARE_METATYPE(DesktopSession)

class TestBackendBundle : public QObject {
    Q_OBJECT

    QTemporaryDir config_;

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }

    void services_data() {
        QTest::addColumn<DesktopSession>("session");
        QTest::addColumn<bool>("pointerGrab");
        QTest::addColumn<bool>("desktopPicker");
        QTest::newRow("X11: grab told, the program picks") << DesktopSession::X11 << true << false;
        // Without the portal's backend the program picks where it can and reads black elsewhere.
        constexpr bool Portal = LUMIVIK_PORTAL_BUILT;
        QTest::newRow("XWayland: grab told, the desktop picks")
            << DesktopSession::XWayland << true << Portal;
        QTest::newRow("Wayland: no grab, the desktop picks")
            << DesktopSession::Wayland << false << Portal;
        QTest::newRow("other: no grab, the program picks")
            << DesktopSession::Other << false << false;
        // Without the Win32 backends Qt's own stand in, as for any other platform.
        constexpr bool Win32 = LUMIVIK_WIN32_BUILT;
        QTest::newRow("Windows: the capture kept, the program picks")
            << DesktopSession::Windows << Win32 << false;
    }

    void services() {
        QFETCH(DesktopSession, session);
        QFETCH(bool, pointerGrab);
        QFETCH(bool, desktopPicker);
        BackendBundle bundle(session);
        const Platform services = bundle.Services();
        QCOMPARE(services.pointerGrab != nullptr, pointerGrab);
        QCOMPARE(services.desktopPicker != nullptr, desktopPicker);
        // Without an X11 connection the screen and the pointer go through Qt, with no magnifier;
        // Windows' own read areas.
        QVERIFY(services.screen != nullptr);
        QVERIFY(services.pointer != nullptr);
        QCOMPARE(services.screen->ReadsAreas(),
                 session == DesktopSession::Windows && LUMIVIK_WIN32_BUILT);
    }
};

QTEST_MAIN(TestBackendBundle)
#include "tst_backend_bundle.moc"
