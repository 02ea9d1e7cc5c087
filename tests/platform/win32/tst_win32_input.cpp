// The pointer and the keyboard under Wine on a real X server: the pick's hooks take every press
// and its aiming keys from the desktop and hand them to the window, and nothing else; the
// window's capture comes back when it was taken; the pointer moves by physical pixels.
#include <windows.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "painted_window.h"
#include "platform/win32/win32_input_grab.h"
#include "platform/win32/win32_pointer_grab.h"
#include "platform/win32/win32_pointer_mover.h"

using namespace lumivik;

namespace {

// What reaches the window the pick grabs for.
class GrabWindow : public QWindow {
public:
    GrabWindow() {
        setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        setGeometry(-16, -16, 1, 1);
    }
    QList<Qt::MouseButton> presses;
    QList<int> keys;

protected:
    void mousePressEvent(QMouseEvent* event) override { presses.append(event->button()); }
    void keyPressEvent(QKeyEvent* event) override { keys.append(event->key()); }
};

void Send(std::initializer_list<INPUT> inputs) {
    std::vector<INPUT> list(inputs);
    SendInput(static_cast<UINT>(list.size()), list.data(), sizeof(INPUT));
    QTest::qWait(100);
}

INPUT Button(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

INPUT Key(WORD virtualKey, bool up = false) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void PointAt(int x, int y) {
    for (int i = 0; i < 50; ++i) {
        SetCursorPos(x, y);
        POINT at{};
        if (GetCursorPos(&at) && at.x == x && at.y == y)
            return;
        QTest::qWait(20);
    }
}

// Counts the presses that reach a window of another kind beneath the pointer.
int PressesBelow = 0;
LRESULT CALLBACK CountPresses(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN)
        ++PressesBelow;
    return DefWindowProcW(window, message, w, l);
}

// Another program's window under the pointer, which counts the presses it gets.
class WindowBelow {
public:
    WindowBelow() {
        WNDCLASSW kind{};
        kind.lpfnWndProc = CountPresses;
        kind.hInstance = GetModuleHandleW(nullptr);
        kind.lpszClassName = L"LumivikPressCounter";
        kind.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        RegisterClassW(&kind);
        handle_ = CreateWindowExW(WS_EX_TOPMOST, kind.lpszClassName, L"", WS_POPUP, 200, 200, 100,
                                  100, nullptr, nullptr, kind.hInstance, nullptr);
        ShowWindow(handle_, SW_SHOW);
        PointAt(250, 250);
        QTest::qWait(100);
        PressesBelow = 0;
    }
    ~WindowBelow() { DestroyWindow(handle_); }
    WindowBelow(const WindowBelow&) = delete;
    WindowBelow& operator=(const WindowBelow&) = delete;

private:
    HWND handle_;
};

// The window of a pick made in it, which counts the presses it gets.
class PickingWidget : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

} // namespace

class TestWin32Input : public QObject {
    Q_OBJECT

private slots:
    void pickKeys_data() {
        QTest::addColumn<unsigned>("virtualKey");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << unsigned(VK_ESCAPE) << false << int(Qt::Key_Escape);
        QTest::newRow("Enter") << unsigned(VK_RETURN) << false << int(Qt::Key_Return);
        QTest::newRow("the keypad's Enter") << unsigned(VK_RETURN) << true << int(Qt::Key_Enter);
        QTest::newRow("left") << unsigned(VK_LEFT) << true << int(Qt::Key_Left);
        QTest::newRow("right") << unsigned(VK_RIGHT) << true << int(Qt::Key_Right);
        QTest::newRow("up on the keypad") << unsigned(VK_UP) << false << int(Qt::Key_Up);
        QTest::newRow("down") << unsigned(VK_DOWN) << true << int(Qt::Key_Down);
        QTest::newRow("a letter is not the pick's") << unsigned('A') << false << 0;
        QTest::newRow("nor is Tab") << unsigned(VK_TAB) << false << 0;
        QTest::newRow("nor the space bar") << unsigned(VK_SPACE) << false << 0;
    }
    void pickKeys() {
        QFETCH(unsigned, virtualKey);
        QFETCH(bool, extended);
        QFETCH(int, key);
        QCOMPARE(Win32InputGrab::PickKey(virtualKey, extended), key);
    }

    // A press over another program's window goes to the grab window alone, of any button, and
    // its release with it; after the release the window beneath has its presses back.
    void pressesGoToTheGrabWindowAlone() {
        const WindowBelow below;
        GrabWindow window;
        window.show();
        Win32InputGrab grab;
        QCOMPARE(grab.Grab(window), QString());
        Send({Button(MOUSEEVENTF_LEFTDOWN), Button(MOUSEEVENTF_LEFTUP)});
        Send({Button(MOUSEEVENTF_RIGHTDOWN), Button(MOUSEEVENTF_RIGHTUP)});
        Send({Button(MOUSEEVENTF_MIDDLEDOWN), Button(MOUSEEVENTF_MIDDLEUP)});
        QTRY_COMPARE(window.presses,
                     (QList<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}));
        QCOMPARE(PressesBelow, 0);

        grab.Release();
        Send({Button(MOUSEEVENTF_LEFTDOWN), Button(MOUSEEVENTF_LEFTUP)});
        QTRY_COMPARE(PressesBelow, 1);
        QCOMPARE(window.presses.size(), 3);
    }

    // The aiming keys, alone or with Shift, go to the grab window; with Ctrl they, and every
    // other key, stay the desktop's.
    void theAimingKeysGoToTheGrabWindow() {
        GrabWindow window;
        window.show();
        Win32InputGrab grab;
        QCOMPARE(grab.Grab(window), QString());
        Send({Key(VK_LEFT), Key(VK_LEFT, true)});
        Send({Key(VK_SHIFT), Key(VK_DOWN), Key(VK_DOWN, true), Key(VK_SHIFT, true)});
        Send({Key(VK_CONTROL), Key(VK_ESCAPE), Key(VK_ESCAPE, true), Key(VK_CONTROL, true)});
        Send({Key('A'), Key('A', true)});
        Send({Key(VK_ESCAPE), Key(VK_ESCAPE, true)});
        QTRY_COMPARE(window.keys, (QList<int>{Qt::Key_Left, Qt::Key_Down, Qt::Key_Escape}));
        grab.Release();
        Send({Key(VK_ESCAPE), Key(VK_ESCAPE, true)});
        QTest::qWait(100);
        QCOMPARE(window.keys.size(), 3);
    }

    // A window whose capture another took, or that lost it, has it back; one off the screen
    // cannot have it.
    void theCaptureComesBack() {
        QWidget window;
        window.setGeometry(300, 300, 120, 80);
        Win32PointerGrab grab;
        QVERIFY(!grab.Regrab(window));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto handle = reinterpret_cast<HWND>(window.winId());
        QVERIFY(grab.Regrab(window));
        QCOMPARE(GetCapture(), handle);
        ReleaseCapture();
        QVERIFY(GetCapture() != handle);
        QVERIFY(grab.Regrab(window));
        QCOMPARE(GetCapture(), handle);
        window.showMinimized();
        QTRY_VERIFY(IsIconic(handle));
        QVERIFY(!grab.Regrab(window));
        ReleaseCapture();
    }

    // While the window holds the mouse, a press over another program's window is the window's;
    // once it lets go, presses go where they are made again.
    void theCapturedWindowGetsThePressAnywhere() {
        const WindowBelow below;
        PickingWidget window;
        window.setGeometry(500, 300, 120, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grabMouse();
        Win32PointerGrab grab;
        QVERIFY(grab.Regrab(window));
        Send({Button(MOUSEEVENTF_LEFTDOWN), Button(MOUSEEVENTF_LEFTUP)});
        QTRY_COMPARE(window.presses, 1);
        QCOMPARE(PressesBelow, 0);
        window.releaseMouse();
        Send({Button(MOUSEEVENTF_LEFTDOWN), Button(MOUSEEVENTF_LEFTUP)});
        QTRY_COMPARE(PressesBelow, 1);
        QCOMPARE(window.presses, 1);
    }

    void thePointerMovesByPhysicalPixels_data() {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::newRow("one to the right") << 1 << 0;
        QTest::newRow("one up") << 0 << -1;
        QTest::newRow("ten to the left and down") << -10 << 10;
    }
    void thePointerMovesByPhysicalPixels() {
        QFETCH(int, dx);
        QFETCH(int, dy);
        PointAt(400, 300);
        Win32PointerMover().MoveCursorBy(dx, dy);
        POINT at{};
        QTRY_VERIFY(GetCursorPos(&at) && at.x == 400 + dx && at.y == 300 + dy);
    }
};

QTEST_MAIN(TestWin32Input)
#include "tst_win32_input.moc"
