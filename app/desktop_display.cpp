#include "app/desktop_display.h"

#include <cstdlib>

namespace lumivik {

// A platform chosen by hand is taken at its word; otherwise an X or Wayland display is named.
bool HasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

} // namespace lumivik
