#pragma once

namespace lumivik {

// Whether a window can be shown: Qt aborts with a core dump where it finds no display, so the
// program says so plainly instead. desktop_display.cpp for the Unix desktops,
// desktop_display_windows.cpp for Windows.
bool HasDisplay();

} // namespace lumivik
