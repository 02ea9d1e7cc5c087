/*
 * Turns the keys that aim a pick into Qt key presses for one window, and leaves the mouse to the
 * press hook. Grab installs the mouse hook, then the keyboard hook, and sets Target last; OnKey
 * passes keys on while Target is null. Release clears Target first and then takes both hooks back.
 */
#include "platform/win32/win32_input_grab.h"

#include <windows.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

#include "platform/win32/win32_error_text.h"
#include "platform/win32/win32_held_modifiers.h"

namespace lumivik {

namespace {

// The window the keyboard hook hands the keys to: hook procedures get no context of their own.
QPointer<QWindow> Target;

// Runs in this thread's message loop and only posts, as the press hook does.
LRESULT CALLBACK OnKey(int code, WPARAM message, LPARAM data) {
    // Target also becomes null when the window is destroyed, and the keys then go on to the other
    // programs.
    if (code == HC_ACTION && Target) {
        const auto& info = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
        const int key = Win32InputGrab::PickKey(info.vkCode, (info.flags & LLKHF_EXTENDED) != 0);
        const Qt::KeyboardModifiers held = HeldModifiers();
        // Shift may be held and is passed along with the key; any other modifier sends the key on.
        if (key != 0 && !(held & ~Qt::ShiftModifier)) {
            if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
                const Qt::KeyboardModifiers keypad =
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
                QCoreApplication::postEvent(Target.data(),
                                            new QKeyEvent(QEvent::KeyPress, key, held | keypad));
            }
            // Releases of these keys end here too, though only presses are posted.
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, message, data);
}

} // namespace

Win32InputGrab::~Win32InputGrab() {
    Release();
}

QString Win32InputGrab::Grab(QWindow& window) {
    // A second Grab replaces the first, whichever window that was for.
    Release();
    if (const QString why = presses_.Install(window); !why.isEmpty())
        return QStringLiteral("Windows refused to hand over the mouse (%1)").arg(why);
    keyboardHook_ = SetWindowsHookExW(WH_KEYBOARD_LL, OnKey, GetModuleHandleW(nullptr), 0);
    if (!keyboardHook_) {
        // Read before Release, whose own calls may overwrite the thread's last error.
        const QString why = LastErrorText();
        Release();
        return QStringLiteral("Windows refused to hand over the keyboard (%1)").arg(why);
    }
    Target = &window;
    return {};
}

// Also runs after a Grab that got only halfway, so the keyboard hook may be null here.
void Win32InputGrab::Release() {
    Target = nullptr;
    if (keyboardHook_)
        UnhookWindowsHookEx(static_cast<HHOOK>(keyboardHook_));
    keyboardHook_ = nullptr;
    presses_.Remove();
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
