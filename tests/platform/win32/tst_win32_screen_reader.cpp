// The screen read through the screen's device context, under Wine on a real X server: the
// pixels of a window painted known colours, the same pixels read one by one and as one area,
// nothing read where no monitor is, and the pointer where it was put.
#include <windows.h>

#include <QGuiApplication>
#include <QTest>

#include "painted_window.h"
#include "platform/win32/win32_screen_reader.h"

using namespace lumivik;

namespace {

constexpr RECT Place{100, 60, 140, 80};
constexpr COLORREF Orange = RGB(255, 128, 0);
constexpr COLORREF Blue = RGB(0, 128, 255);

// Painting reaches the screen after the window's messages have been handled.
void LetPaint() {
    for (int i = 0; i < 20; ++i) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        QTest::qWait(10);
    }
}

PackedColour ReadOne(Win32ScreenReader& reader, int x, int y) {
    const ScreenHandle dc = reader.GetDC();
    const PackedColour colour = reader.GetPixel(dc, x, y);
    reader.ReleaseDC(dc);
    return colour;
}

} // namespace

class TestWin32ScreenReader : public QObject {
    Q_OBJECT

private slots:
    void pixelsOfAPaintedWindow_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("expected");
        QTest::newRow("left half") << 110 << 70 << int(Orange);
        QTest::newRow("its top left corner") << 100 << 60 << int(Orange);
        QTest::newRow("last pixel of the left half") << 119 << 79 << int(Orange);
        QTest::newRow("first pixel of the right half") << 120 << 60 << int(Blue);
        QTest::newRow("bottom right corner") << 139 << 79 << int(Blue);
    }
    void pixelsOfAPaintedWindow() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, expected);
        const PaintedWindow window(Place, Orange, Blue);
        LetPaint();
        Win32ScreenReader reader;
        QCOMPARE(ReadOne(reader, x, y), expected);
    }

    // The magnifier's area is the pixels a pick reads one by one, straddling the two halves and
    // the window's edge.
    void anAreaHoldsThePixelsReadOneByOne() {
        const PaintedWindow window(Place, Orange, Blue);
        LetPaint();
        Win32ScreenReader reader;
        reader.BeginPick();
        const ScreenHandle dc = reader.GetDC();
        const ScreenArea area = reader.GetPixels(dc, 115, 55, 11, 11);
        QCOMPARE(area.origin, (ScreenPoint{115, 55}));
        QCOMPARE(area.pixels.size(), std::size_t{121});
        for (int row = 0; row < 11; ++row) {
            for (int column = 0; column < 11; ++column)
                QCOMPARE(area.At(column, row), reader.GetPixel(dc, 115 + column, 55 + row));
        }
        QCOMPARE(area.At(4, 5), int(Orange));
        QCOMPARE(area.At(5, 10), int(Blue));
        // A second, smaller area reuses what the first was copied into.
        const ScreenArea small = reader.GetPixels(dc, 119, 60, 2, 1);
        QCOMPARE(small.pixels, (std::vector<PackedColour>{int(Orange), int(Blue)}));
        reader.ReleaseDC(dc);
        reader.EndPick();
    }

    // Left of and above the first monitor there is nothing to read, as for a single pixel.
    void anAreaOffTheMonitorsIsUnreadableThere() {
        Win32ScreenReader reader;
        const std::vector<ScreenRect> monitors = reader.Monitors();
        QVERIFY(!monitors.empty());
        int left = monitors.front().x;
        int top = monitors.front().y;
        for (const ScreenRect& m : monitors) {
            left = std::min(left, m.x);
            top = std::min(top, m.y);
        }
        const ScreenHandle dc = reader.GetDC();
        const ScreenArea area = reader.GetPixels(dc, left - 2, top - 2, 4, 4);
        reader.ReleaseDC(dc);
        QCOMPARE(area.At(0, 0), InvalidColour);
        QCOMPARE(area.At(1, 3), InvalidColour);
        QCOMPARE(area.At(3, 1), InvalidColour);
        QVERIFY(area.At(2, 2) != InvalidColour);
        QVERIFY(area.At(3, 3) != InvalidColour);
    }

    void noHandleReadsNothing() {
        Win32ScreenReader reader;
        QCOMPARE(reader.GetPixel(NoScreenHandle, 110, 70), InvalidColour);
        const ScreenArea area = reader.GetPixels(NoScreenHandle, 110, 70, 2, 2);
        QCOMPARE(area.pixels, std::vector<PackedColour>(4, InvalidColour));
    }

    void theMonitorsHoldThePaintedWindow() {
        Win32ScreenReader reader;
        const std::vector<ScreenRect> monitors = reader.Monitors();
        QVERIFY(std::any_of(monitors.begin(), monitors.end(), [](const ScreenRect& m) {
            return m.x <= Place.left && m.y <= Place.top && m.x + m.width >= Place.right &&
                   m.y + m.height >= Place.bottom;
        }));
    }

    // A new session may tell an old place at first: the position is polled.
    void thePointerIsWhereItWasPut() {
        Win32ScreenReader reader;
        std::optional<ScreenPoint> at;
        for (int i = 0; i < 50; ++i) {
            SetCursorPos(123, 45);
            at = reader.GetCursorPos();
            if (at == ScreenPoint{123, 45})
                break;
            QTest::qWait(20);
        }
        QCOMPARE(at, (ScreenPoint{123, 45}));
    }
};

QTEST_MAIN(TestWin32ScreenReader)
#include "tst_win32_screen_reader.moc"
