#pragma once

#include <QStringView>

namespace lumivik {

// The desktops the program tells apart, each with its own backends.
enum class DesktopSession {
    // An X server: the screen, the pointer and the clipboard are reached directly.
    X11,
    // Qt's Wayland platform: the screen is hidden from the program, so the desktop picks.
    Wayland,
    // An X11 connection inside a Wayland session: X11 as above, but XWayland shows a program
    // only its own X11 neighbours, so the desktop picks here too.
    XWayland,
    // Qt's Windows platform: the screen, the pointer and the desktop's colours through Win32.
    Windows,
    // Offscreen and any other Qt platform: what Qt offers everywhere, and nothing more.
    Other,
};

DesktopSession DesktopSessionOf(QStringView platformName, QStringView waylandDisplay,
                                QStringView sessionType);

// The session of the running program, from Qt's platform and the environment. Needs the
// application object.
DesktopSession CurrentDesktopSession();

} // namespace lumivik
