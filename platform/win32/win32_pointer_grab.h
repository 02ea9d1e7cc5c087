#pragma once

#include "platform/pointer_grab.h"
#include "platform/win32/win32_press_hook.h"

namespace lumivik {

// The window's capture of the mouse: SetCapture for the moves, and a press hook for the press
// that picks, since Windows brings a press over another program's window to the capturing one
// only while a button is down. Windows takes the capture away without asking back when another
// window captures the mouse or the user switches to another program; it comes back while the
// window is on screen. The hook goes once the window lets go of the mouse.
class Win32PointerGrab : public PointerGrab {
public:
    bool Regrab(QWidget& window) override;

private:
    Win32PressHook presses_;
};

} // namespace lumivik
