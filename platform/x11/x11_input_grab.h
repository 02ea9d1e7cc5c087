#pragma once

#include <cstdint>
#include <memory>

#include "platform/input_grab.h"

struct xcb_connection_t;

namespace lumivik {

// The grab on the application's own X connection, so that the presses and keys reach the window
// through Qt's events. A hotkey program may still hold the keyboard for a moment while the key
// that started the program is down: a grab refused for that is asked again for a short while.
class X11InputGrab : public InputGrab {
public:
    // A grab on the application's X connection, or none when it does not run on X11.
    static std::unique_ptr<X11InputGrab> Open();
    explicit X11InputGrab(xcb_connection_t* connection);
    ~X11InputGrab() override;
    X11InputGrab(const X11InputGrab&) = delete;
    X11InputGrab& operator=(const X11InputGrab&) = delete;

    QString Grab(QWindow& window) override;
    void Release() override;

private:
    // One try at both: empty when granted; held elsewhere when another client has them now.
    struct Attempt {
        QString refusal;
        bool heldElsewhere = false;
    };
    Attempt TryGrab(std::uint32_t target);

    xcb_connection_t* connection_;
    std::uint32_t cursor_ = 0;
    bool grabbed_ = false;
};

} // namespace lumivik
