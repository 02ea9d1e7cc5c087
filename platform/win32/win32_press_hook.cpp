#include "platform/win32/win32_press_hook.h"

#include <windows.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "platform/win32/win32_error_text.h"
#include "platform/win32/win32_held_modifiers.h"

namespace lumivik {

namespace {

// Hook procedures get no context of their own.
HHOOK Hook = nullptr;
const Win32PressHook* Owner = nullptr;
QPointer<QObject> Target;
std::function<bool()> Holds;
// The buttons whose presses were taken: their releases are taken with them.
Qt::MouseButtons Taken;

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

QPointF LocalPosition(QObject* target, QPointF global) {
    if (auto* widget = qobject_cast<QWidget*>(target))
        return widget->mapFromGlobal(global);
    if (auto* window = qobject_cast<QWindow*>(target))
        return window->mapFromGlobal(global);
    return global;
}

// Runs in this thread's message loop. It only posts, so that it returns at once: Windows drops a
// hook that keeps the desktop's input waiting.
void Unhook() {
    if (Hook)
        UnhookWindowsHookEx(Hook);
    Hook = nullptr;
    Owner = nullptr;
    Target = nullptr;
    Holds = nullptr;
}

LRESULT CALLBACK OnMouse(int code, WPARAM message, LPARAM data) {
    if (code != HC_ACTION || !Hook)
        return CallNextHookEx(nullptr, code, message, data);
    const auto& info = *reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
    const ButtonMessage button = ButtonOf(message, info);
    // The release of a press that was taken is taken too, also after the end: the program under
    // the pointer must not see a release without its press.
    if (!button.press && button.button != Qt::NoButton && Taken.testFlag(button.button)) {
        Taken &= ~button.button;
        return 1;
    }
    if (!Target || (Holds && !Holds())) {
        if (Taken == Qt::NoButton)
            Unhook();
        return CallNextHookEx(nullptr, code, message, data);
    }
    if (button.press) {
        Taken |= button.button;
        const QPointF at(info.pt.x, info.pt.y);
        QCoreApplication::postEvent(Target.data(),
                                    new QMouseEvent(QEvent::MouseButtonPress,
                                                    LocalPosition(Target.data(), at), at,
                                                    button.button, button.button, HeldModifiers()));
        return 1;
    }
    return CallNextHookEx(nullptr, code, message, data);
}

} // namespace

Win32PressHook::~Win32PressHook() {
    if (Owner == this)
        Unhook();
}

QString Win32PressHook::Install(QObject& target, std::function<bool()> holds) {
    Unhook();
    Hook = SetWindowsHookExW(WH_MOUSE_LL, OnMouse, GetModuleHandleW(nullptr), 0);
    if (!Hook)
        return LastErrorText();
    Owner = this;
    Target = &target;
    Holds = std::move(holds);
    Taken = Qt::NoButton;
    return {};
}

// The releases still to come of presses taken go with the hook.
void Win32PressHook::Remove() {
    if (Owner != this)
        return;
    if (Taken == Qt::NoButton)
        Unhook();
    else
        Target = nullptr;
}

bool Win32PressHook::Installed() const {
    return Owner == this && Target;
}

} // namespace lumivik
