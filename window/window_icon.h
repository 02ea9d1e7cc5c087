#pragma once

#include <QIcon>

namespace lumivik {

// The window's icon: the three channel colours side by side, drawn rather than loaded, so that
// start-up reads no file for it.
QIcon WindowIcon();

} // namespace lumivik
