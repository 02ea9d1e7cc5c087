#pragma once

#include <QIcon>

namespace lumivik {

// The window's icon: the desktop icon at the sizes a window shows (16 to 128 px), drawn at build
// time from the same drawings as the installed one and built into the program. The icon theme is
// not asked: reading its index costs more memory than the whole icon, for the same pictures.
QIcon WindowIcon();

} // namespace lumivik
