#pragma once

#include <memory>

#include "platform/pointer_mover.h"

struct xcb_connection_t;

namespace lumivik {

// Moves the pointer straight through the X server, in its own device pixels, so that on a
// scaled screen a step of one is one physical pixel, as the screen reader counts them.
class X11PointerMover : public PointerMover {
public:
    // A mover on the application's own X connection, or none when it does not run on X11.
    static std::unique_ptr<X11PointerMover> Open();
    explicit X11PointerMover(xcb_connection_t* connection);

    void MoveCursorBy(int dx, int dy) override;

private:
    xcb_connection_t* connection_;
};

} // namespace lumivik
