#include "window/window_icon.h"

#include <QSize>
#include <QString>

#include "window/application_id.h"

namespace lumivik {

QIcon BuiltInIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1x%1/").arg(side) + ApplicationId() +
                         QStringLiteral(".png"),
                     QSize(side, side));
    return icon;
}

QIcon WindowIcon() {
    return QIcon::fromTheme(ApplicationId(), BuiltInIcon());
}

} // namespace lumivik
