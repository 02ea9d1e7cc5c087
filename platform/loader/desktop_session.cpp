#include "platform/loader/desktop_session.h"

namespace lumivik {

bool ScreenHiddenFromProgram(QStringView platformName, QStringView waylandDisplay,
                             QStringView sessionType) {
    if (platformName.startsWith(u"wayland"))
        return true;
    if (platformName != u"xcb")
        return false;
    return !waylandDisplay.isEmpty() || sessionType.compare(u"wayland", Qt::CaseInsensitive) == 0;
}

} // namespace lumivik
