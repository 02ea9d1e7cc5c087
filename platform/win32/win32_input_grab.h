#pragma once

#include <QPointer>
#include <QWindow>

#include "platform/input_grab.h"

namespace lumivik {

// Takes every press of a mouse button, and the keys that aim a pick, from the whole desktop with
// low-level hooks (WH_MOUSE_LL, WH_KEYBOARD_LL), and hands them to the window as Qt events; the
// programs under the pointer never see them. The pointer moves freely and the screen stays as it
// is: a window over the desktop to catch the press would itself be in the pixels read. Keys with
// Ctrl, Alt or the Windows key pass on, so the desktop's own shortcuts still work. One grab at a
// time in the process.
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
    void* mouseHook_ = nullptr;
    void* keyboardHook_ = nullptr;
};

} // namespace lumivik
