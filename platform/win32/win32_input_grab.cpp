#include "platform/win32/win32_input_grab.h"

#include <windows.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace lumivik {

namespace {

// The window the hooks hand the input to: hook procedures get no context of their own.
QPointer<QWindow> Target;
// The buttons pressed while grabbed: their releases are swallowed with them.
Qt::MouseButtons Swallowed;

Qt::KeyboardModifiers HeldModifiers() {
    Qt::KeyboardModifiers held;
    if (GetAsyncKeyState(VK_SHIFT) & 0x8000)
        held |= Qt::ShiftModifier;
    if (GetAsyncKeyState(VK_CONTROL) & 0x8000)
        held |= Qt::ControlModifier;
    if (GetAsyncKeyState(VK_MENU) & 0x8000)
        held |= Qt::AltModifier;
    if ((GetAsyncKeyState(VK_LWIN) | GetAsyncKeyState(VK_RWIN)) & 0x8000)
        held |= Qt::MetaModifier;
    return held;
}

struct ButtonMessage {
    Qt::MouseButton button = Qt::NoButton;
    bool press = false;
};

ButtonMessage ButtonOf(WPARAM message, const MSLLHOOKSTRUCT& info) {
    const Qt::MouseButton extra =
        HIWORD(info.mouseData) == XBUTTON1 ? Qt::BackButton : Qt::ForwardButton;
    switch (message) {
    case WM_LBUTTONDOWN:
        return {Qt::LeftButton, true};
    case WM_LBUTTONUP:
        return {Qt::LeftButton, false};
    case WM_RBUTTONDOWN:
        return {Qt::RightButton, true};
    case WM_RBUTTONUP:
        return {Qt::RightButton, false};
    case WM_MBUTTONDOWN:
        return {Qt::MiddleButton, true};
    case WM_MBUTTONUP:
        return {Qt::MiddleButton, false};
    case WM_XBUTTONDOWN:
        return {extra, true};
    case WM_XBUTTONUP:
        return {extra, false};
    default:
        return {};
    }
}

// Runs in this thread's message loop; it only posts, so that the hook returns at once (Windows
// drops a hook that keeps the desktop's input waiting).
LRESULT CALLBACK OnMouse(int code, WPARAM message, LPARAM data) {
    if (code == HC_ACTION && Target) {
        const auto& info = *reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
        const ButtonMessage button = ButtonOf(message, info);
        if (button.press) {
            Swallowed |= button.button;
            const QPointF at(info.pt.x, info.pt.y);
            QCoreApplication::postEvent(
                Target.data(), new QMouseEvent(QEvent::MouseButtonPress, Target->mapFromGlobal(at),
                                               at, button.button, button.button, HeldModifiers()));
            return 1;
        }
        if (button.button != Qt::NoButton && Swallowed.testFlag(button.button)) {
            Swallowed &= ~button.button;
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, message, data);
}

LRESULT CALLBACK OnKey(int code, WPARAM message, LPARAM data) {
    if (code == HC_ACTION && Target) {
        const auto& info = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
        const int key = Win32InputGrab::PickKey(info.vkCode, (info.flags & LLKHF_EXTENDED) != 0);
        const Qt::KeyboardModifiers held = HeldModifiers();
        if (key != 0 && !(held & ~Qt::ShiftModifier)) {
            if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
                const Qt::KeyboardModifiers keypad =
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
                QCoreApplication::postEvent(Target.data(),
                                            new QKeyEvent(QEvent::KeyPress, key, held | keypad));
            }
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, message, data);
}

QString LastErrorText() {
    const DWORD error = GetLastError();
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString why = length > 0
                      ? QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed()
                      : QStringLiteral("error %1").arg(error);
    LocalFree(text);
    return why;
}

} // namespace

Win32InputGrab::~Win32InputGrab() {
    Release();
}

QString Win32InputGrab::Grab(QWindow& window) {
    Release();
    const HINSTANCE self = GetModuleHandleW(nullptr);
    mouseHook_ = SetWindowsHookExW(WH_MOUSE_LL, OnMouse, self, 0);
    if (!mouseHook_)
        return QStringLiteral("Windows refused to hand over the mouse (%1)").arg(LastErrorText());
    keyboardHook_ = SetWindowsHookExW(WH_KEYBOARD_LL, OnKey, self, 0);
    if (!keyboardHook_) {
        const QString why = LastErrorText();
        Release();
        return QStringLiteral("Windows refused to hand over the keyboard (%1)").arg(why);
    }
    Target = &window;
    Swallowed = Qt::NoButton;
    return {};
}

void Win32InputGrab::Release() {
    Target = nullptr;
    if (keyboardHook_)
        UnhookWindowsHookEx(static_cast<HHOOK>(keyboardHook_));
    if (mouseHook_)
        UnhookWindowsHookEx(static_cast<HHOOK>(mouseHook_));
    keyboardHook_ = nullptr;
    mouseHook_ = nullptr;
}

int Win32InputGrab::PickKey(unsigned virtualKey, bool extended) {
    switch (virtualKey) {
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_RETURN:
        // The keypad's Enter is the extended one.
        return extended ? Qt::Key_Enter : Qt::Key_Return;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_UP:
        return Qt::Key_Up;
    case VK_DOWN:
        return Qt::Key_Down;
    default:
        return 0;
    }
}

} // namespace lumivik
