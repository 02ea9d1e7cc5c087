#pragma once

#include <QIcon>

namespace lumivik {

// The window's icon: the installed theme icon of the application, or, when the program runs
// uninstalled, the one built into the program.
QIcon WindowIcon();

// The desktop icon at the sizes a window shows (16 to 64 px), drawn at build time from the same
// drawings as the installed one.
QIcon BuiltInIcon();

} // namespace lumivik
