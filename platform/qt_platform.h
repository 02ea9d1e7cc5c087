#pragma once

#include "platform/platform.h"
#include "platform/qt_beeper.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_clipboard_keeper.h"
#include "platform/qt_pointer_grab.h"
#include "platform/qt_random_source.h"
#include "platform/qt_screen_reader.h"
#include "platform/qt_system_colours.h"
#include "platform/x11_clipboard_keeper.h"
#include "platform/x11_screen_reader.h"
#include "settings/qsettings_store.h"

#include <QGuiApplication>

#include <memory>

namespace lumivik {

// The real desktop services, owned by the program for the lifetime of the window.
class QtPlatform {
public:
    Platform Services() {
        Platform services{
            .clipboard = &clipboard_, .beeper = &beeper_, .systemColours = &systemColours_};
        services.screen = screen_.get();
        services.random = &random_;
        services.settings = &settings_;
        // Only X11 tells whether a grab was granted.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            services.pointerGrab = &pointerGrab_;
        services.clipboardKeeper = clipboardKeeper_.get();
        return services;
    }

    // The screen is read directly where the program runs on X11, through QScreen elsewhere.
    // Needs the application object.
    static std::unique_ptr<ScreenReader> ChooseScreenReader() {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            if (auto reader = X11ScreenReader::Open())
                return reader;
        }
        return std::make_unique<QtScreenReader>();
    }

    static std::unique_ptr<ClipboardKeeper> ChooseClipboardKeeper() {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            if (auto keeper = X11ClipboardKeeper::Open())
                return keeper;
        }
        return std::make_unique<QtClipboardKeeper>();
    }

private:
    QtClipboard clipboard_;
    QtBeeper beeper_;
    QtSystemColours systemColours_;
    std::unique_ptr<ScreenReader> screen_ = ChooseScreenReader();
    QtRandomSource random_;
    // The user's INI file: $XDG_CONFIG_HOME/Lumivik/<application>.ini.
    QSettingsStore settings_;
    QtPointerGrab pointerGrab_;
    std::unique_ptr<ClipboardKeeper> clipboardKeeper_ = ChooseClipboardKeeper();
};

} // namespace lumivik
