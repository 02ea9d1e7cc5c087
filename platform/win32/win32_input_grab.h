#pragma once

#include <QWindow>

#include "platform/input_grab.h"
#include "platform/win32/win32_press_hook.h"

namespace lumivik {

// Takes every press of a mouse button, and the keys that aim a pick, from the whole desktop with
// low-level hooks (WH_MOUSE_LL, WH_KEYBOARD_LL), and hands them to the window as Qt events; the
// programs under the pointer and the one with the keyboard never see them. Keys with Ctrl, Alt or
// the Windows key pass on, so the desktop's own shortcuts still work. One grab at a time in the
// process.
class Win32InputGrab : public InputGrab {
public:
    Win32InputGrab() = default;
    ~Win32InputGrab() override;
    Win32InputGrab(const Win32InputGrab&) = delete;
    Win32InputGrab& operator=(const Win32InputGrab&) = delete;

    QString Grab(QWindow& window) override;
    void Release() override;

    // The Qt key for a virtual key that aims a pick (Escape, Enter, the arrows), or 0.
    static int PickKey(unsigned virtualKey, bool extended);

private:
    Win32PressHook presses_;
    void* keyboardHook_ = nullptr;
};

} // namespace lumivik
