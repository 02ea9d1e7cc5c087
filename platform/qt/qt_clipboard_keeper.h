#pragma once

#include "platform/clipboard_keeper.h"

namespace lumivik {

// Away from X11 there is nothing to do: Wayland compositors keep a closed program's clipboard
// themselves, and Qt hands it to a clipboard manager where the platform has one.
class QtClipboardKeeper : public ClipboardKeeper {
public:
    void KeepAfterExit() noexcept override {}
};

} // namespace lumivik
