#pragma once

#include <memory>

#include "platform/platform.h"

namespace lumivik {

// The real desktop services, owned by the program for the lifetime of the window.
class DesktopPlatform {
public:
    virtual ~DesktopPlatform() = default;
    virtual Platform Services() = 0;
};

// Inside a Wayland session the window is a Wayland client, unless the user asks for another
// platform; X11 stays the fallback. Runs before the application object is made.
void PreferWayland();

// The services of the desktop the program runs on. Needs the application object.
std::unique_ptr<DesktopPlatform> LoadPlatform();

} // namespace lumivik
