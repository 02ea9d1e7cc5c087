#pragma once

#include "app/command_line.h"
#include "platform/platform.h"

namespace lumivik {

// Picks one colour from the screen without the window, as "Fånga" picks: on X11 with the grab,
// the crosshair and the magnifier, on Windows with hooks and the magnifier; where the screen is
// hidden from the program, through the desktop's picker. Prints the code and a newline and,
// unless told not to, copies it so that it stays after the program has ended. Gives the exit
// status: 0 picked, 1 cancelled (nothing printed), 2 when no pick can be made (one line on
// standard error says why). The settings are only read, and only after the grab.
int RunPick(const Command& command, const Platform& platform);

} // namespace lumivik
