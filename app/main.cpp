#include "platform/qt/platform_loader.h"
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

// Qt ends with an abort when its display cannot be opened; end plainly instead.
void ReportStartFailure(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "lumivik: cannot open the display%s%s\n", display ? " " : "",
                 display ? display : "");
    std::_Exit(2);
}

} // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "lumivik: no display found: start it from a desktop session (DISPLAY "
                             "or WAYLAND_DISPLAY is not set)\n");
        return 2;
    }
    const QtMessageHandler standardHandler = qInstallMessageHandler(ReportStartFailure);
    QApplication app(argc, argv);
    qInstallMessageHandler(standardHandler);
    // A steady caret: a blinking one would keep a timer running in an idle window.
    QApplication::setCursorFlashTime(0);
    QApplication::setOrganizationName(QStringLiteral("Lumivik"));
    QApplication::setApplicationName(QStringLiteral("Lumivik"));

    const std::unique_ptr<lumivik::DesktopPlatform> platform = lumivik::LoadPlatform();
    lumivik::frmRGB window(platform->Services());
    window.Open();
    return QApplication::exec();
}
