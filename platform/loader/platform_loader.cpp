/*
 * Makes the desktop backends once and lends them to the window. Constructing the platform object
 * runs the Choose functions as member initialisers; each decides by Qt's platform name or the
 * environment, and the screen, pointer and keeper choices fall back to Qt's backend when the X11
 * one does not open. Services then only points at what the members hold, so the object has to
 * outlive each Platform taken from it. PreferWayland acts through the environment, which Qt reads
 * while the application object is being made.
 */
#include "platform/loader/platform_loader.h"

#include "platform/loader/desktop_session.h"
#include "platform/qt/mersenne_twister_source.h"
#include "platform/qt/qt_beeper.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_clipboard_keeper.h"
#include "platform/qt/qt_clipboard_reader.h"
#include "platform/qt/qt_pointer_grab.h"
#include "platform/qt/qt_pointer_mover.h"
#include "platform/qt/qt_question_box.h"
#include "platform/qt/qt_screen_reader.h"
#include "platform/qt/qt_system_colours.h"
#include "platform/wayland/portal_colour_picker.h"
#include "platform/x11/x11_clipboard_keeper.h"
#include "platform/x11/x11_clipboard_reader.h"
#include "platform/x11/x11_pointer_mover.h"
#include "platform/x11/x11_screen_reader.h"
#include "settings/qsettings_store.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QtGlobal>

#include <memory>

namespace lumivik {

namespace {

class QtPlatform : public DesktopPlatform {
public:
    Platform Services() override {
        // C++ wants designated initialisers in the order of the struct's fields, so a new service
        // goes at its place in Platform; inputGrab is not named and stays null. The magnifier
        // follows the reader really chosen, not the platform name: on xcb where the X11 reader did
        // not open, the cast gives null and the magnifier is off.
        return {.clipboard = clipboard_,
                .clipboardReader = *clipboardReader_,
                .beeper = beeper_,
                .systemColours = systemColours_,
                .random = random_,
                .settings = settings_,
                .clipboardKeeper = *clipboardKeeper_,
                .questions = questions_,
                .screen = screen_.get(),
                // Only X11 tells whether a grab was granted.
                .pointerGrab = QGuiApplication::platformName() == QLatin1String("xcb")
                                   ? &pointerGrab_
                                   : nullptr,
                .desktopPicker = desktopPicker_.get(),
                .pointer = pointer_.get(),
                .magnifier = dynamic_cast<X11ScreenReader*>(screen_.get()) != nullptr};
    }

    // The screen is read directly where the program runs on X11, through QScreen elsewhere.
    // Needs the application object.
    static std::unique_ptr<ScreenReader> ChooseScreenReader() {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            // A failed Open falls through to Qt's reader below, so the screen pointer is not null
            // even on xcb without direct access.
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
        // A null picker tells the window that the program reads the pixels itself.
        if (!ScreenHiddenFromProgram(QGuiApplication::platformName(),
                                     qEnvironmentVariable("WAYLAND_DISPLAY"),
                                     qEnvironmentVariable("XDG_SESSION_TYPE")))
            return nullptr;
        return std::make_unique<PortalColourPicker>(QDBusConnection::sessionBus());
    }

    static std::unique_ptr<ClipboardKeeper> ChooseClipboardKeeper() {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            // Services dereferences the keeper without a check, so each path here has to return
            // one.
            if (auto keeper = X11ClipboardKeeper::Open())
                return keeper;
        }
        return std::make_unique<QtClipboardKeeper>();
    }

    // Qt's clipboard on X11 waits many seconds for an owner that does not answer.
    static std::unique_ptr<ClipboardReader> ChooseClipboardReader() {
        // There is no Open step here and so no fallback: xcb gets the X11 reader unconditionally.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            return std::make_unique<X11ClipboardReader>();
        return std::make_unique<QtClipboardReader>();
    }

private:
    // The members are initialised in this order during construction and several ask for the
    // platform name, hence the need for the application object. On Wayland a text written without
    // keyboard focus is held and written again when focus returns.
    QtClipboard clipboard_{QGuiApplication::platformName().startsWith(u"wayland")
                               ? QtClipboard::Writes::WithKeyboardFocus
                               : QtClipboard::Writes::Anytime};
    std::unique_ptr<ClipboardReader> clipboardReader_ = ChooseClipboardReader();
    QtBeeper beeper_;
    QtSystemColours systemColours_;
    std::unique_ptr<ScreenReader> screen_ = ChooseScreenReader();
    std::unique_ptr<PointerMover> pointer_ = ChoosePointerMover();
    std::unique_ptr<DesktopColourPicker> desktopPicker_ = ChooseDesktopPicker();
    MersenneTwisterSource random_;
    // The user's INI file: $XDG_CONFIG_HOME/Lumivik/<application>.ini.
    QSettingsStore settings_;
    // Made on every platform, but handed out only on xcb.
    QtPointerGrab pointerGrab_;
    QtQuestionBox questions_;
    std::unique_ptr<ClipboardKeeper> clipboardKeeper_ = ChooseClipboardKeeper();
};

} // namespace

void PreferWayland() {
    // Unset and empty count alike. With WAYLAND_DISPLAY=wayland-0 and no QT_QPA_PLATFORM, Qt tries
    // wayland first and then xcb; a user's QT_QPA_PLATFORM=offscreen is left as it is.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

std::unique_ptr<DesktopPlatform> LoadPlatform() {
    return std::make_unique<QtPlatform>();
}

// Goes straight to the X11 keeper with the command line, without making a platform object or
// testing the platform name.
std::optional<int> ServeIfStartedToKeepClipboard(int argc, char** argv) {
    return X11ClipboardKeeper::ServeIfStartedToKeep(argc, argv);
}

} // namespace lumivik
