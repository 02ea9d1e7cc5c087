#pragma once

#include <QIcon>
#include <QImage>

namespace lumivik {

// The window's icon: the installed theme icon of the application, or, when the program runs
// uninstalled, the same design drawn here.
QIcon WindowIcon();

// The design at its 32-pixel size: the three channel colours side by side on dark grey.
QImage DrawnIcon();

} // namespace lumivik
