#pragma once

#include "platform/pointer_grab.h"

namespace lumivik {

// The window's capture of the mouse through SetCapture. Windows takes it away without asking
// back when another window captures the mouse or the user switches to another program; the
// capture comes back while the window is on screen.
class Win32PointerGrab : public PointerGrab {
public:
    bool Regrab(QWidget& window) override;
};

} // namespace lumivik
