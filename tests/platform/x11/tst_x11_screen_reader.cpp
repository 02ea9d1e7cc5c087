// The screen readers on a real X server: a window painted in a checkerboard of single device
// pixels, the pointer warped onto it, and each reader asked for the pixels, one by one and as an
// area, the direct one also within a pick, on its own connection; the pointer moved by device
// pixels; and the monitors it tells. Run once at scale 1 and once with QT_SCALE_FACTOR=2, where
// a logical pixel covers four device pixels of which only the one under the pointer counts.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include "platform/qt/qt_screen_reader.h"
#include "platform/x11/x11_pointer_mover.h"
#include "platform/x11/x11_screen_reader.h"

using namespace lumivik;

namespace {

constexpr PackedColour Even = 0x123456; // red 0x56, green 0x34, blue 0x12
constexpr PackedColour Odd = 0xA9CBED;

// Device pixel (x, y) of the board is Even when x + y is even, Odd otherwise.
class Board : public QWidget {
public:
    Board() {
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setGeometry(100, 80, 64, 48);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const qreal ratio = devicePixelRatioF();
        QImage image((size() * ratio), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const PackedColour c = (x + y) % 2 == 0 ? Even : Odd;
                image.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
            }
        }
        image.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(0, 0, image);
    }
};

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Root() {
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

// Where the window's top left device pixel lies on the root window, as the server has it.
QPoint DeviceOrigin(const QWidget& window) {
    const auto reply = std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)>(
        xcb_translate_coordinates_reply(
            Connection(),
            xcb_translate_coordinates(Connection(), static_cast<xcb_window_t>(window.winId()),
                                      Root(), 0, 0),
            nullptr),
        &std::free);
    return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
}

void WarpPointer(QPoint device) {
    xcb_warp_pointer(Connection(), XCB_NONE, Root(), 0, 0, 0, 0,
                     static_cast<std::int16_t>(device.x()), static_cast<std::int16_t>(device.y()));
    xcb_flush(Connection());
}

PackedColour ReadAt(ScreenReader& reader, QPoint device) {
    const ScreenHandle handle = reader.GetDC();
    const PackedColour colour = reader.GetPixel(handle, device.x(), device.y());
    reader.ReleaseDC(handle);
    return colour;
}

// How many requests one pointer query and pixel read send on the application's connection,
// told by the sequence numbers of two requests of its own around them.
unsigned SharedRequestsOfARead(ScreenReader& reader) {
    const unsigned before = xcb_get_input_focus(Connection()).sequence;
    const auto at = reader.GetCursorPos();
    ReadAt(reader, at ? QPoint(at->x, at->y) : QPoint());
    const unsigned after = xcb_get_input_focus(Connection()).sequence;
    xcb_discard_reply(Connection(), before);
    xcb_discard_reply(Connection(), after);
    return after - before - 1;
}

qsizetype OpenFiles() {
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
        .size();
}

enum class Way { Direct, DirectInPick, QScreen };

} // namespace

class TestX11ScreenReader : public QObject {
    Q_OBJECT

    Board board;
    QPoint origin;
    std::unique_ptr<X11ScreenReader> x11;
    QtScreenReader qt;

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        x11 = X11ScreenReader::Open();
        QVERIFY(x11);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(board.devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        origin = DeviceOrigin(board);
        QVERIFY(origin.x() >= 0);
        // Wait until the painting has reached the server.
        QTRY_COMPARE(ReadAt(*x11, origin), Even);
    }

    void readsEachDevicePixel_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<PackedColour>("expected");
        for (const Way way : {Way::Direct, Way::DirectInPick, Way::QScreen}) {
            const char* reader = way == Way::Direct         ? "xcb"
                                 : way == Way::DirectInPick ? "xcb within a pick"
                                                            : "QScreen";
            QTest::addRow("%s, top left", reader) << way << QPoint(0, 0) << Even;
            QTest::addRow("%s, one device pixel right", reader) << way << QPoint(1, 0) << Odd;
            QTest::addRow("%s, one device pixel down", reader) << way << QPoint(0, 1) << Odd;
            QTest::addRow("%s, diagonal", reader) << way << QPoint(1, 1) << Even;
            QTest::addRow("%s, far corner", reader) << way << QPoint(61, 46) << Odd;
        }
    }
    void readsEachDevicePixel() {
        QFETCH(Way, way);
        QFETCH(QPoint, offset);
        QFETCH(PackedColour, expected);
        ScreenReader& reader = way == Way::QScreen ? static_cast<ScreenReader&>(qt) : *x11;
        if (way == Way::DirectInPick)
            x11->BeginPick();
        QCOMPARE(ReadAt(reader, origin + offset), expected);
        x11->EndPick();
    }

    // Within a pick nothing is asked on the application's connection, so Qt's event reader is
    // not woken by the replies; the pick's connection is opened once and closed at its end.
    void aPickReadsOnAConnectionOfItsOwn() {
        WarpPointer(origin);
        const qsizetype files = OpenFiles();
        QCOMPARE(SharedRequestsOfARead(*x11), 2u);
        x11->BeginPick();
        QCOMPARE(OpenFiles(), files + 1);
        QCOMPARE(SharedRequestsOfARead(*x11), 0u);
        x11->BeginPick();
        QCOMPARE(OpenFiles(), files + 1);
        std::optional<ScreenPoint> at;
        QTRY_VERIFY((at = x11->GetCursorPos()) && QPoint(at->x, at->y) == origin);
        QCOMPARE(ReadAt(*x11, origin), Even);
        x11->EndPick();
        QCOMPARE(OpenFiles(), files);
        QCOMPARE(SharedRequestsOfARead(*x11), 2u);
    }

    // The position comes in device pixels, so on a scaled screen an odd one is found as well.
    void findsThePointerInDevicePixels_data() {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<PackedColour>("expected");
        QTest::newRow("even") << QPoint(10, 6) << Even;
        QTest::newRow("odd column") << QPoint(11, 6) << Odd;
        QTest::newRow("odd row") << QPoint(10, 7) << Odd;
    }
    void findsThePointerInDevicePixels() {
        QFETCH(QPoint, offset);
        QFETCH(PackedColour, expected);
        WarpPointer(origin + offset);
        std::optional<ScreenPoint> at;
        QTRY_VERIFY((at = x11->GetCursorPos()) && QPoint(at->x, at->y) == origin + offset);
        QCOMPARE(ReadAt(*x11, {at->x, at->y}), expected);
        // QScreen knows the pointer only to the logical pixel.
        const auto logical = qt.GetCursorPos();
        QVERIFY(logical);
        const qreal ratio = board.devicePixelRatioF();
        QVERIFY(std::abs(logical->x - at->x) < ratio && std::abs(logical->y - at->y) < ratio);
    }

    // One request for the area gives what one request per pixel gives, in place.
    void readsAnAreaAsItsPixels_data() {
        QTest::addColumn<QRect>("area");
        QTest::newRow("a magnifier's 15 x 15") << QRect(10, 6, 15, 15);
        QTest::newRow("odd place, odd size") << QRect(3, 5, 7, 4);
        QTest::newRow("one pixel") << QRect(1, 0, 1, 1);
    }
    void readsAnAreaAsItsPixels() {
        QFETCH(QRect, area);
        const ScreenHandle handle = x11->GetDC();
        const ScreenArea read = x11->GetPixels(handle, origin.x() + area.x(), origin.y() + area.y(),
                                               area.width(), area.height());
        x11->ReleaseDC(handle);
        QCOMPARE(read.width, area.width());
        QCOMPARE(read.height, area.height());
        for (int row = 0; row < area.height(); ++row) {
            for (int column = 0; column < area.width(); ++column) {
                const PackedColour expected =
                    (area.x() + column + area.y() + row) % 2 == 0 ? Even : Odd;
                QCOMPARE(read.At(column, row), expected);
            }
        }
    }

    // An area reaching past the screen's edges has what lies on the screen, and no colour for
    // the rest.
    void readsAnAreaAcrossTheEdges_data() {
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("top left") << QPoint(0, 0);
        QTest::newRow("bottom right") << QPoint(1, 1);
    }
    void readsAnAreaAcrossTheEdges() {
        QFETCH(QPoint, corner);
        const QSize root = QGuiApplication::primaryScreen()->geometry().size() *
                           QGuiApplication::primaryScreen()->devicePixelRatio();
        const QPoint at =
            corner.isNull() ? QPoint(-7, -7) : QPoint(root.width(), root.height()) - QPoint(8, 8);
        const ScreenHandle handle = x11->GetDC();
        const ScreenArea read = x11->GetPixels(handle, at.x(), at.y(), 15, 15);
        x11->ReleaseDC(handle);
        for (int row = 0; row < 15; ++row) {
            for (int column = 0; column < 15; ++column) {
                const QPoint pixel = at + QPoint(column, row);
                const bool onScreen = pixel.x() >= 0 && pixel.y() >= 0 &&
                                      pixel.x() < root.width() && pixel.y() < root.height();
                QCOMPARE(read.At(column, row) != InvalidColour, onScreen);
            }
        }
    }

    // A step of one is one device pixel, also where a logical pixel is two.
    void movesThePointerByDevicePixels() {
        const auto mover = X11PointerMover::Open();
        QVERIFY(mover);
        WarpPointer(origin + QPoint(10, 6));
        QTRY_COMPARE(x11->GetCursorPos(), (ScreenPoint{origin.x() + 10, origin.y() + 6}));
        mover->MoveCursorBy(1, 0);
        QCOMPARE(x11->GetCursorPos(), (ScreenPoint{origin.x() + 11, origin.y() + 6}));
        QCOMPARE(ReadAt(*x11, {origin.x() + 11, origin.y() + 6}), Odd);
        mover->MoveCursorBy(-10, 3);
        QCOMPARE(x11->GetCursorPos(), (ScreenPoint{origin.x() + 1, origin.y() + 9}));
    }

    void refusesWhatItCannotRead() {
        QCOMPARE(x11->GetPixel(NoScreenHandle, origin.x(), origin.y()), InvalidColour);
        QCOMPARE(qt.GetPixel(NoScreenHandle, origin.x(), origin.y()), InvalidColour);
        QCOMPARE(ReadAt(*x11, {-3, -3}), InvalidColour);
        QCOMPARE(ReadAt(qt, {-3, -3}), InvalidColour);
    }

    // The monitors in device pixels as RandR has them, at either scale; within a pick as they
    // were at its first question. Last, as it changes the monitors.
    void reportsTheMonitorsInDevicePixels() {
        QCOMPARE(x11->Monitors(), (std::vector<ScreenRect>{{0, 0, 1280, 1024}}));
        // Sizes no scale divides evenly, as a logical size scaled back would miss them.
        SetMonitor({QStringLiteral("m0"), QStringLiteral("701/175x1024/256+0+0"),
                    QStringLiteral("screen")});
        SetMonitor({QStringLiteral("m1"), QStringLiteral("579/145x1023/256+701+1"),
                    QStringLiteral("none")});
        const std::vector<ScreenRect> two{{0, 0, 701, 1024}, {701, 1, 579, 1023}};
        QCOMPARE(Sorted(x11->Monitors()), two);
        x11->BeginPick();
        QCOMPARE(Sorted(x11->Monitors()), two);
        DeleteMonitor(QStringLiteral("m1"));
        QCOMPARE(Sorted(x11->Monitors()), two);
        x11->EndPick();
        QCOMPARE(x11->Monitors(), (std::vector<ScreenRect>{{0, 0, 701, 1024}}));
        DeleteMonitor(QStringLiteral("m0"));
    }

private:
    static void SetMonitor(const QStringList& arguments) {
        QCOMPARE(QProcess::execute(QStringLiteral("xrandr"),
                                   QStringList{QStringLiteral("--setmonitor")} + arguments),
                 0);
    }
    static void DeleteMonitor(const QString& name) {
        QCOMPARE(
            QProcess::execute(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), name}), 0);
    }
    static std::vector<ScreenRect> Sorted(std::vector<ScreenRect> monitors) {
        std::sort(monitors.begin(), monitors.end(),
                  [](const ScreenRect& a, const ScreenRect& b) { return a.x < b.x; });
        return monitors;
    }
};

QTEST_MAIN(TestX11ScreenReader)
#include "tst_x11_screen_reader.moc"
