#pragma once

#include <memory>
#include <string>

#include "platform/clipboard_keeper.h"

struct wl_display;

namespace lumivik {

// On Wayland the compositor holds the clipboard for the client that set it. Where it offers a
// data-control protocol (wlroots compositors, KWin) it drops the text with the client; there,
// wl-copy (package wl-clipboard) takes the text over through that protocol and serves it until
// another program sets the clipboard. Where it offers none (GNOME's Mutter) it keeps the text
// itself, and nothing is done. The compositor's globals tell the two apart, not the desktop's
// name.
class WaylandClipboardKeeper : public ClipboardKeeper {
public:
    // A keeper on Qt's own Wayland connection, or none when the program does not run on Wayland.
    static std::unique_ptr<WaylandClipboardKeeper> Open();
    explicit WaylandClipboardKeeper(wl_display* display);

    void KeepAfterExit() noexcept override;
    // The part after the look at the clipboard: hands over this program's text where the
    // compositor would drop it.
    void Keep(const std::string& text) noexcept;

private:
    wl_display* display_;
};

} // namespace lumivik
