#pragma once

#include <QGuiApplication>

struct xcb_connection_t;

namespace lumivik {

// The application's own X connection, which Qt made; none where the program does not run on X11.
inline xcb_connection_t* ApplicationConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace lumivik
