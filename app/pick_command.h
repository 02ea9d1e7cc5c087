#pragma once

#include "app/command_line.h"
#include "platform/platform.h"

namespace lumivik {

// Picks one colour from the screen without the window, as "Fånga" picks: on X11 with the grab,
// the crosshair and the magnifier, on Windows with hooks and the magnifier; where the screen is
// hidden from the program, through the desktop's picker. Copies the code, unless told not to, so
// that it stays after the program has ended, then prints it and a newline. Gives the exit
// status: 0 picked, 1 cancelled (nothing printed), 2 when no pick can be made, the display is
// lost or the code cannot be printed (one line on standard error says why), 3 when the colour
// has no code in the format (nothing printed or copied, one line on standard error). The
// settings are only read, and only after the grab.
int RunPick(const Command& command, const Platform& platform);

} // namespace lumivik
