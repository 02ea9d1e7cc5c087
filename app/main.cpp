#include "platform/qt_platform.h"
#include "window/frm_rgb.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts with a core dump when it finds no display; say so plainly instead.
bool HasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

} // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "lumivik: no display found: start it from a desktop session (DISPLAY "
                             "or WAYLAND_DISPLAY is not set)\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lumivik"));
    QApplication::setApplicationName(QStringLiteral("Lumivik"));

    lumivik::QtPlatform platform;
    lumivik::frmRGB window(platform.Services());
    window.Open();
    return QApplication::exec();
}
