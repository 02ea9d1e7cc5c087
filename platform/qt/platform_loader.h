#pragma once

#include "platform/platform.h"

#include <memory>

namespace lumivik {

// The real desktop services, owned by the program for the lifetime of the window.
class DesktopPlatform {
public:
    virtual ~DesktopPlatform() = default;
    virtual Platform Services() = 0;
};

// The services of the desktop the program runs on. Needs the application object.
std::unique_ptr<DesktopPlatform> LoadPlatform();

} // namespace lumivik
