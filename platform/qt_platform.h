#pragma once

#include "platform/desktop_session.h"
#include "platform/platform.h"
#include "platform/portal_colour_picker.h"
#include "platform/qt_beeper.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_clipboard_keeper.h"
#include "platform/qt_pointer_grab.h"
#include "platform/qt_pointer_mover.h"
#include "platform/qt_random_source.h"
#include "platform/qt_screen_reader.h"
#include "platform/qt_system_colours.h"
#include "platform/x11_clipboard_keeper.h"
#include "platform/x11_pointer_mover.h"
#include "platform/x11_screen_reader.h"
#include "settings/qsettings_store.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QtGlobal>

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
        services.desktopPicker = desktopPicker_.get();
        services.clipboardKeeper = clipboardKeeper_.get();
        services.pointer = pointer_.get();
        services.magnifier = dynamic_cast<X11ScreenReader*>(screen_.get()) != nullptr;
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

    // The pointer moves in device pixels where the program runs on X11, through QCursor elsewhere.
    static std::unique_ptr<PointerMover> ChoosePointerMover() {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            if (auto mover = X11PointerMover::Open())
                return mover;
        }
        return std::make_unique<QtPointerMover>();
    }

    // Where the screen is hidden from the program, the desktop portal picks. Needs the
    // application object.
    static std::unique_ptr<DesktopColourPicker> ChooseDesktopPicker() {
        if (!ScreenHiddenFromProgram(QGuiApplication::platformName(),
                                     qEnvironmentVariable("WAYLAND_DISPLAY"),
                                     qEnvironmentVariable("XDG_SESSION_TYPE")))
            return nullptr;
        return std::make_unique<PortalColourPicker>(QDBusConnection::sessionBus());
    }

    static std::unique_ptr<ClipboardKeeper> ChooseClipboardKeeper() {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            if (auto keeper = X11ClipboardKeeper::Open())
                return keeper;
        }
        return std::make_unique<QtClipboardKeeper>();
    }

private:
    QtClipboard clipboard_{QGuiApplication::platformName().startsWith(u"wayland")
                               ? QtClipboard::Writes::WithKeyboardFocus
                               : QtClipboard::Writes::Anytime};
    QtBeeper beeper_;
    QtSystemColours systemColours_;
    std::unique_ptr<ScreenReader> screen_ = ChooseScreenReader();
    std::unique_ptr<PointerMover> pointer_ = ChoosePointerMover();
    std::unique_ptr<DesktopColourPicker> desktopPicker_ = ChooseDesktopPicker();
    QtRandomSource random_;
    // The user's INI file: $XDG_CONFIG_HOME/Lumivik/<application>.ini.
    QSettingsStore settings_;
    QtPointerGrab pointerGrab_;
    std::unique_ptr<ClipboardKeeper> clipboardKeeper_ = ChooseClipboardKeeper();
};

} // namespace lumivik
