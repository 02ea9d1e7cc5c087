#pragma once

#include "app/command_line.h"

namespace lumivik {

class SettingsStore;
class SystemColours;

// Runs a command of the command line and gives the exit status: 0 done, 2 for a colour or a
// file that cannot be read (with one line on standard error saying why) or a store that refuses
// the write, 3 for a colour without a code in the format asked for (nothing printed, one line
// on standard error), and for --contrast 1 when AA normal text fails. Only --import-favourites
// writes to the store, and only its favourites' keys.
int RunColourCommand(const Command& command, SettingsStore& settings, SystemColours& colours);

} // namespace lumivik
