#pragma once

namespace lumivik {

// Moves the mouse pointer from code, by whole screen pixels from where it is now.
class PointerMover {
public:
    virtual ~PointerMover() = default;
    // Moves by dx, dy device pixels; the screen's edges stop it.
    virtual void MoveCursorBy(int dx, int dy) = 0;
};

} // namespace lumivik
