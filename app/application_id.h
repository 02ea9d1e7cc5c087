#pragma once

#include <QString>

namespace lumivik {

// The name under which the desktop knows this program: its desktop entry, its AppStream
// component, its icon and its Wayland app id all carry it.
inline QString ApplicationId() {
    return QStringLiteral("org.lumivik.Lumivik");
}

} // namespace lumivik
