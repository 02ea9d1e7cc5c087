#include "app/command_line.h"
#include "app/termination_signals.h"
#include "platform/qt_platform.h"
#include "window/application_id.h"
#include "window/frm_rgb.h"
#include "window/qt_translation.h"

#include <QApplication>
#include <QSessionManager>
#include <QtGlobal>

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

// Inside a Wayland session the window is a Wayland client, unless the user asks for another
// platform; X11 stays the fallback.
void PreferWayland() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

} // namespace

int main(int argc, char* argv[]) {
    if (const auto served = lumivik::X11ClipboardKeeper::ServeIfStartedToKeep(argc, argv))
        return *served;
    const bool hasDisplay = HasDisplay();
    // Only QApplication knows Qt's own options; without a display it reads them on the
    // offscreen platform, so that --help and --version still answer.
    if (!hasDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        PreferWayland();
    const QtMessageHandler standardHandler = qInstallMessageHandler(ReportStartFailure);
    QApplication app(argc, argv);
    qInstallMessageHandler(standardHandler);
    // The settings live under these two names: they must not change.
    QApplication::setOrganizationName(QStringLiteral("Lumivik"));
    QApplication::setApplicationName(QStringLiteral("Lumivik"));
    QApplication::setApplicationVersion(QStringLiteral(LUMIVIK_VERSION));
    QGuiApplication::setDesktopFileName(lumivik::ApplicationId());
    if (const std::optional<int> status = lumivik::AnswerCommandLine(app))
        return *status;
    if (!hasDisplay) {
        std::fprintf(stderr, "lumivik: no display found: start it from a desktop session (DISPLAY "
                             "or WAYLAND_DISPLAY is not set)\n");
        return 2;
    }
    // A steady caret: a blinking one would keep a timer running in an idle window.
    QApplication::setCursorFlashTime(0);
    // After the command line, whose help stays English.
    lumivik::InstallQtTranslation();

    lumivik::QtPlatform platform;
    lumivik::frmRGB window(platform.Services());
    // A log-out, a shutdown or kill closes the window as its close box does, and the session's
    // request to save before it ends saves what closing would.
    const lumivik::TerminationSignals termination([&window] { window.form().Close(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window.form(),
                     [&window](QSessionManager&) { window.SaveForSession(); });
    window.Open();
    return QApplication::exec();
}
