/*
 * Makes one set of desktop backends and lends it out through Services. The screen reader and the
 * clipboard keeper are chosen while the object is constructed: the X11 one if Qt runs on xcb and
 * it opens, otherwise Qt's own. The owner of the object keeps it alive for as long as a Platform
 * taken from it is in use.
 */
#include "platform/qt/platform_loader.h"

#include "platform/qt/mersenne_twister_source.h"
#include "platform/qt/qt_beeper.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_clipboard_keeper.h"
#include "platform/qt/qt_screen_reader.h"
#include "platform/qt/qt_system_colours.h"
#include "platform/qt/x11_clipboard_keeper.h"
#include "platform/qt/x11_screen_reader.h"
#include "settings/qsettings_store.h"

#include <QGuiApplication>

#include <memory>

namespace lumivik {

namespace {

class QtPlatform : public DesktopPlatform {
public:
    Platform Services() override {
        return {.clipboard = clipboard_,
                .beeper = beeper_,
                .systemColours = systemColours_,
                .random = random_,
                .settings = settings_,
                .clipboardKeeper = *clipboardKeeper_,
                .screen = screen_.get()};
    }

    // The screen is read directly where the program runs on X11, through QScreen elsewhere.
    // Needs the application object.
    static std::unique_ptr<ScreenReader> ChooseScreenReader() {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            // Being on xcb is not enough, as Open can still come back empty; Qt's reader then
            // takes over, so the screen pointer is not null.
            if (auto reader = X11ScreenReader::Open())
                return reader;
        }
        return std::make_unique<QtScreenReader>();
    }

    static std::unique_ptr<ClipboardKeeper> ChooseClipboardKeeper() {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            // The same fallback matters here because Services dereferences the keeper unchecked.
            if (auto keeper = X11ClipboardKeeper::Open())
                return keeper;
        }
        return std::make_unique<QtClipboardKeeper>();
    }

private:
    QtClipboard clipboard_;
    QtBeeper beeper_;
    QtSystemColours systemColours_;
    // Runs during construction and asks for the platform name, so the application object has to
    // exist by then.
    std::unique_ptr<ScreenReader> screen_ = ChooseScreenReader();
    MersenneTwisterSource random_;
    // The user's INI file: $XDG_CONFIG_HOME/Lumivik/<application>.ini.
    QSettingsStore settings_;
    std::unique_ptr<ClipboardKeeper> clipboardKeeper_ = ChooseClipboardKeeper();
};

} // namespace

std::unique_ptr<DesktopPlatform> LoadPlatform() {
    return std::make_unique<QtPlatform>();
}

// Needs no platform object: the command line goes directly to the X11 keeper.
std::optional<int> ServeIfStartedToKeepClipboard(int argc, char** argv) {
    return X11ClipboardKeeper::ServeIfStartedToKeep(argc, argv);
}

} // namespace lumivik
