#pragma once

#include <QStringView>

namespace lumivik {

// Whether screen pixels are hidden from the program, so that picks go through the desktop: on
// Qt's Wayland platform, and on an X11 connection inside a Wayland session (XWayland shows a
// program only its own X11 neighbours).
bool ScreenHiddenFromProgram(QStringView platformName, QStringView waylandDisplay,
                             QStringView sessionType);

} // namespace lumivik
