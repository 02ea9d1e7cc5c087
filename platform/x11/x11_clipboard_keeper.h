#pragma once

#include <memory>

#include "platform/clipboard_keeper.h"

struct xcb_connection_t;

namespace lumivik {

// On X11 the clipboard lives in the program that set it. When this program still holds it as it
// closes, a clipboard manager, where one runs, takes the text over from Qt as the program exits;
// where none runs, the small detached lumivik-clipboard keeps serving the text until another
// program takes the clipboard or the X server ends. Each new one replaces the one before, since
// taking the clipboard ends its holder.
class X11ClipboardKeeper : public ClipboardKeeper {
public:
    // A keeper on the application's own X connection, or none when it does not run on X11.
    static std::unique_ptr<X11ClipboardKeeper> Open();
    explicit X11ClipboardKeeper(xcb_connection_t* connection);

    void KeepAfterExit() noexcept override;

private:
    xcb_connection_t* connection_;
};

} // namespace lumivik
