#pragma once

#include <QString>

class QWindow;

namespace lumivik {

// Takes the pointer and the keyboard for one window of the program, for a pick made without the
// main window: every press and key on the screen goes to that window, and the pointer shows a
// crosshair. Unlike the window's own capture, it tells whether the display server granted it.
class InputGrab {
public:
    virtual ~InputGrab() = default;
    // Grabs both for a window that is shown: empty when granted, otherwise why not, with
    // nothing left grabbed.
    virtual QString Grab(QWindow& window) = 0;
    virtual void Release() = 0;
};

} // namespace lumivik
