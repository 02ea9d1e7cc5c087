#pragma once

class QWidget;

namespace lumivik {

// Keeps a window's grab of the pointer. The X server drops a grab without a word when the
// window is unmapped (minimised) or its window manager goes away, and another client may then
// take the pointer.
class PointerGrab {
public:
    virtual ~PointerGrab() = default;
    // Grabs the pointer for the top-level window again: a grab it still holds stays, a lost one
    // comes back. False when the grab cannot be had (another client holds the pointer, the
    // window is not on screen).
    virtual bool Regrab(QWidget& window) = 0;
};

} // namespace lumivik
