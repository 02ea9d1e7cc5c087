#include "platform/loader/platform_loader.h"

#include <QtGlobal>

#include "platform/loader/backend_bundle.h"
#include "platform/loader/desktop_session.h"

namespace lumivik {

void PreferWayland() {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

std::unique_ptr<DesktopPlatform> LoadPlatform() {
    return std::make_unique<BackendBundle>(CurrentDesktopSession());
}

} // namespace lumivik
