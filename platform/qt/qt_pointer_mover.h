#pragma once

#include "platform/pointer_mover.h"

namespace lumivik {

// Moves the pointer through QCursor, for platforms other than X11. Qt places the pointer in
// logical pixels only, so on a scaled screen a step is rounded to whole logical pixels (at
// least one in the direction asked); where the session does not let programs move the pointer
// (Wayland) nothing moves.
class QtPointerMover : public PointerMover {
public:
    void MoveCursorBy(int dx, int dy) override;
};

} // namespace lumivik
