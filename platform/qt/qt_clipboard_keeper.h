#pragma once

#include "platform/clipboard_keeper.h"

namespace lumivik {

// Where neither X11 nor Wayland keeper applies there is nothing to do: Qt hands the clipboard to
// a clipboard manager where the platform has one.
class QtClipboardKeeper : public ClipboardKeeper {
public:
    void KeepAfterExit() noexcept override {}
};

} // namespace lumivik
