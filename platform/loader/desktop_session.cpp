/*
 * Sorts the program into a desktop session: Qt's platform name decides first, and the environment
 * counts only for an xcb client.
 */
#include "platform/loader/desktop_session.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

namespace lumivik {

DesktopSession DesktopSessionOf(QStringView platformName, QStringView waylandDisplay,
                                QStringView sessionType) {
    if (platformName.startsWith(u"wayland"))
        return DesktopSession::Wayland;
    if (platformName == u"windows")
        return DesktopSession::Windows;
    if (platformName != u"xcb")
        return DesktopSession::Other;
    // Either sign of Wayland is enough, since an xcb client in such a session talks to XWayland:
    // WAYLAND_DISPLAY=wayland-0 gives XWayland, both variables unset give X11.
    if (!waylandDisplay.isEmpty() || sessionType.compare(u"wayland", Qt::CaseInsensitive) == 0)
        return DesktopSession::XWayland;
    return DesktopSession::X11;
}

DesktopSession CurrentDesktopSession() {
    return DesktopSessionOf(QGuiApplication::platformName(),
                            qEnvironmentVariable("WAYLAND_DISPLAY"),
                            qEnvironmentVariable("XDG_SESSION_TYPE"));
}

} // namespace lumivik
