#include <cstdlib>

#include <QApplication>
#include <QSessionManager>
#include <QtGlobal>

#include "app/application_id.h"
#include "app/colour_commands.h"
#include "app/command_line.h"
#include "app/desktop_display.h"
#include "app/pick_command.h"
#include "app/qt_translation.h"
#include "app/termination_signals.h"
#include "platform/loader/platform_loader.h"
#include "platform/reports.h"
#include "window/frm_rgb.h"

namespace {

QtMessageHandler standardHandler = nullptr;

// Qt ends with an abort when its display cannot be opened; end plainly instead. A message
// handler cannot log itself, so it hands the report to the standard handler as the report
// category would.
void ReportStartFailure(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        standardHandler(type, context, message);
        return;
    }
    if (lumivik::Reports().isCriticalEnabled()) {
        const QMessageLogContext reports(nullptr, 0, nullptr, lumivik::Reports().categoryName());
        const QString display = qEnvironmentVariable("DISPLAY");
        standardHandler(QtCriticalMsg, reports,
                        QStringLiteral("cannot open the display") +
                            (display.isEmpty() ? QString() : QLatin1Char(' ') + display));
    }
    std::_Exit(2);
}

} // namespace

int main(int argc, char* argv[]) {
    const bool hasDisplay = lumivik::HasDisplay();
    // Only QApplication knows Qt's own options; without a display it reads them on the
    // offscreen platform, so that --help and --version still answer.
    if (!hasDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        lumivik::PreferWayland();
    standardHandler = qInstallMessageHandler(ReportStartFailure);
    QApplication app(argc, argv);
    qInstallMessageHandler(standardHandler);
    // The settings live under these two names: they must not change.
    QApplication::setOrganizationName(QStringLiteral("Lumivik"));
    QApplication::setApplicationName(QStringLiteral("Lumivik"));
    QApplication::setApplicationVersion(QStringLiteral(LUMIVIK_VERSION));
    QGuiApplication::setDesktopFileName(lumivik::ApplicationId());
    const lumivik::CommandLine commandLine = lumivik::ReadCommandLine(app);
    if (commandLine.status)
        return *commandLine.status;
    // The pick is started from a shortcut, and the grab is what the user waits for: nothing
    // else comes before it.
    if (commandLine.command && commandLine.command->kind == lumivik::Command::Kind::Pick) {
        if (!hasDisplay) {
            qCCritical(lumivik::Reports, "no display found: a pick needs a desktop session "
                                         "(DISPLAY or WAYLAND_DISPLAY is not set)");
            return 2;
        }
        const std::unique_ptr<lumivik::DesktopPlatform> platform = lumivik::LoadPlatform();
        return lumivik::RunPick(*commandLine.command, platform->Services());
    }
    if (commandLine.command) {
        const std::unique_ptr<lumivik::DesktopPlatform> platform = lumivik::LoadPlatform();
        const lumivik::Platform services = platform->Services();
        return lumivik::RunColourCommand(*commandLine.command, services.settings,
                                         services.systemColours);
    }
    if (!hasDisplay) {
        qCCritical(lumivik::Reports, "no display found: start it from a desktop session (DISPLAY "
                                     "or WAYLAND_DISPLAY is not set)");
        return 2;
    }
    // A steady caret: a blinking one would keep a timer running in an idle window.
    QApplication::setCursorFlashTime(0);
    // After the command line, whose help stays English.
    lumivik::InstallQtTranslation();

    const std::unique_ptr<lumivik::DesktopPlatform> platform = lumivik::LoadPlatform();
    lumivik::frmRGB window(platform->Services());
    // A log-out, a shutdown or kill closes the window as its close box does, without asking
    // anything, and the session's request to save before it ends saves what closing would.
    const lumivik::TerminationSignals termination([&window] { window.CloseUnattended(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window.AsForm(),
                     [&window](QSessionManager&) { window.SaveForSession(); });
    window.Open();
    return QApplication::exec();
}
