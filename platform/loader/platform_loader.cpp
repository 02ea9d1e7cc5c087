#include "platform/loader/platform_loader.h"

#include <QtGlobal>

#include "platform/loader/backend_bundle.h"
#include "platform/loader/desktop_session.h"
#include "platform/x11/x11_clipboard_keeper.h"

namespace lumivik {

void PreferWayland() {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

std::unique_ptr<DesktopPlatform> LoadPlatform() {
    return std::make_unique<BackendBundle>(CurrentDesktopSession());
}

std::optional<int> ServeIfStartedToKeepClipboard(int argc, char** argv) {
    return X11ClipboardKeeper::ServeIfStartedToKeep(argc, argv);
}

} // namespace lumivik
