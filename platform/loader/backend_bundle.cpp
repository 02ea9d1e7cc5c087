#include "platform/loader/backend_bundle.h"

#include "platform/qt/qt_beeper.h"
#include "platform/qt/qt_clipboard_keeper.h"
#include "platform/qt/qt_clipboard_reader.h"
#include "platform/qt/qt_pointer_grab.h"
#include "platform/qt/qt_pointer_mover.h"
#include "platform/qt/qt_screen_reader.h"
#include "platform/qt/qt_system_colours.h"
#include "platform/reports.h"

// The desktops' own backends, as the build chose them; where one is missing, Qt's stands in.
#if LUMIVIK_WITH_X11
#include "platform/x11/x11_clipboard_keeper.h"
#include "platform/x11/x11_clipboard_reader.h"
#include "platform/x11/x11_input_grab.h"
#include "platform/x11/x11_pointer_mover.h"
#include "platform/x11/x11_screen_reader.h"
#endif
#if LUMIVIK_WITH_WAYLAND
#include <QDBusConnection>

#include "platform/wayland/portal_colour_picker.h"
#include "platform/wayland/wayland_clipboard_keeper.h"
#include "platform/wayland/wayland_clipboard_reader.h"
#endif
#if LUMIVIK_WITH_WIN32
#include "platform/win32/win32_beeper.h"
#include "platform/win32/win32_clipboard_keeper.h"
#include "platform/win32/win32_dpi_awareness.h"
#include "platform/win32/win32_input_grab.h"
#include "platform/win32/win32_pointer_grab.h"
#include "platform/win32/win32_pointer_mover.h"
#include "platform/win32/win32_screen_reader.h"
#include "platform/win32/win32_system_colours.h"
#endif

namespace lumivik {

namespace {

// XWayland counts as X11 here because the program talks to an X server in both. Choosers for which
// the two differ compare the session themselves.
bool OnX11(DesktopSession session) {
    return session == DesktopSession::X11 || session == DesktopSession::XWayland;
}

// A Wayland compositor takes a new clipboard content only from the client with keyboard focus,
// hence the separate mode.
QtClipboard::Writes ClipboardWrites(DesktopSession session) {
    if (OnX11(session))
        return QtClipboard::Writes::InPlace;
    if (session == DesktopSession::Wayland)
        return QtClipboard::Writes::WithKeyboardFocus;
    return QtClipboard::Writes::Anytime;
}

// The screen is read directly where the program runs on X11 or Windows, through QScreen
// elsewhere.
std::unique_ptr<ScreenReader> ChooseScreenReader([[maybe_unused]] DesktopSession session) {
#if LUMIVIK_WITH_WIN32
    if (session == DesktopSession::Windows)
        return std::make_unique<Win32ScreenReader>();
#endif
#if LUMIVIK_WITH_X11
    if (OnX11(session)) {
        if (auto reader = X11ScreenReader::Open())
            return reader;
    }
#endif
    return std::make_unique<QtScreenReader>();
}

// The pointer moves in device pixels where the program runs on X11 or Windows, through QCursor
// elsewhere.
std::unique_ptr<PointerMover> ChoosePointerMover([[maybe_unused]] DesktopSession session) {
#if LUMIVIK_WITH_WIN32
    if (session == DesktopSession::Windows)
        return std::make_unique<Win32PointerMover>();
#endif
#if LUMIVIK_WITH_X11
    if (OnX11(session)) {
        if (auto mover = X11PointerMover::Open())
            return mover;
    }
#endif
    return std::make_unique<QtPointerMover>();
}

// Where the screen is hidden from the program, the desktop portal picks.
std::unique_ptr<DesktopColourPicker> ChooseDesktopPicker([[maybe_unused]] DesktopSession session) {
#if LUMIVIK_WITH_WAYLAND
    if (session == DesktopSession::Wayland)
        return std::make_unique<PortalColourPicker>(QDBusConnection::sessionBus(),
                                                    PortalWindows::Wayland);
    if (session == DesktopSession::XWayland)
        return std::make_unique<PortalColourPicker>(QDBusConnection::sessionBus(),
                                                    PortalWindows::X11);
#endif
    return nullptr;
}

// Only X11 tells whether a grab was granted; on Windows the capture is taken back as it goes,
// and a hook brings the press from other programs' windows.
std::unique_ptr<PointerGrab> ChoosePointerGrab(DesktopSession session) {
    if (OnX11(session))
        return std::make_unique<QtPointerGrab>();
#if LUMIVIK_WITH_WIN32
    if (session == DesktopSession::Windows)
        return std::make_unique<Win32PointerGrab>();
#endif
    return nullptr;
}

std::unique_ptr<InputGrab> ChooseInputGrab([[maybe_unused]] DesktopSession session) {
#if LUMIVIK_WITH_X11
    if (session == DesktopSession::X11)
        return X11InputGrab::Open();
#endif
#if LUMIVIK_WITH_WIN32
    if (session == DesktopSession::Windows)
        return std::make_unique<Win32InputGrab>();
#endif
    return nullptr;
}

std::unique_ptr<ClipboardKeeper> ChooseClipboardKeeper([[maybe_unused]] DesktopSession session) {
#if LUMIVIK_WITH_X11
    if (OnX11(session)) {
        if (auto keeper = X11ClipboardKeeper::Open())
            return keeper;
    }
#endif
#if LUMIVIK_WITH_WAYLAND
    if (session == DesktopSession::Wayland) {
        if (auto keeper = WaylandClipboardKeeper::Open())
            return keeper;
    }
#endif
#if LUMIVIK_WITH_WIN32
    if (session == DesktopSession::Windows)
        return std::make_unique<Win32ClipboardKeeper>();
#endif
    return std::make_unique<QtClipboardKeeper>();
}

std::unique_ptr<Beeper> ChooseBeeper([[maybe_unused]] DesktopSession session) {
#if LUMIVIK_WITH_WIN32
    if (session == DesktopSession::Windows)
        return std::make_unique<Win32Beeper>();
#endif
    return std::make_unique<QtBeeper>();
}

// The system colours are the desktop's own only on Windows; elsewhere the palette of Qt's theme
// plays their part.
std::unique_ptr<SystemColours> ChooseSystemColours([[maybe_unused]] DesktopSession session) {
#if LUMIVIK_WITH_WIN32
    if (session == DesktopSession::Windows)
        return std::make_unique<Win32SystemColours>();
#endif
    return std::make_unique<QtSystemColours>();
}

// Qt makes a Windows process per-monitor DPI aware as it starts, unless told otherwise; only a
// process that is not counts in scaled pixels, and says so once.
void CountInPhysicalPixels([[maybe_unused]] DesktopSession session) {
#if LUMIVIK_WITH_WIN32
    if (session != DesktopSession::Windows)
        return;
    if (const QString why = MakePerMonitorDpiAware(); !why.isEmpty())
        qCWarning(Reports, "a pick on a scaled monitor may be off by a pixel: %s",
                  qUtf8Printable(why));
#endif
}

// Qt's clipboard on X11 waits many seconds for an owner that does not answer, on Wayland a
// second for each kind of text.
std::unique_ptr<ClipboardReader> ChooseClipboardReader([[maybe_unused]] DesktopSession session) {
#if LUMIVIK_WITH_X11
    if (OnX11(session))
        return std::make_unique<X11ClipboardReader>();
#endif
#if LUMIVIK_WITH_WAYLAND
    if (session == DesktopSession::Wayland)
        return std::make_unique<WaylandClipboardReader>();
#endif
    return std::make_unique<QtClipboardReader>();
}

} // namespace

BackendBundle::BackendBundle(DesktopSession session)
    : clipboard_(ClipboardWrites(session)), clipboardReader_(ChooseClipboardReader(session)),
      beeper_(ChooseBeeper(session)), systemColours_(ChooseSystemColours(session)),
      screen_(ChooseScreenReader(session)), pointer_(ChoosePointerMover(session)),
      desktopPicker_(ChooseDesktopPicker(session)), inputGrab_(ChooseInputGrab(session)),
      pointerGrab_(ChoosePointerGrab(session)), clipboardKeeper_(ChooseClipboardKeeper(session)) {
    CountInPhysicalPixels(session);
}

Platform BackendBundle::Services() {
    return {.clipboard = clipboard_,
            .clipboardReader = *clipboardReader_,
            .beeper = *beeper_,
            .systemColours = *systemColours_,
            .random = random_,
            .settings = settings_,
            .clipboardKeeper = *clipboardKeeper_,
            .questions = questions_,
            .screen = screen_.get(),
            .pointerGrab = pointerGrab_.get(),
            .desktopPicker = desktopPicker_.get(),
            .pointer = pointer_.get(),
            .inputGrab = inputGrab_.get(),
            .fileWatcher = &fileWatcher_};
}

} // namespace lumivik
