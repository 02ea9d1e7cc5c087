#pragma once

#include "platform/pointer_mover.h"

namespace lumivik {

// Moves the pointer with SetCursorPos, in the physical pixels the screen reads count in; Windows
// keeps it on the monitors.
class Win32PointerMover : public PointerMover {
public:
    void MoveCursorBy(int dx, int dy) override;
};

} // namespace lumivik
