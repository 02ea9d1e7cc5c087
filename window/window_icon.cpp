/*
 * Builds the icon from one embedded PNG per size; side 16, for example, is read from
 * :/icons/16x16/ under the application id.
 */
#include "window/window_icon.h"

#include <QSize>
#include <QString>

#include "window/application_id.h"

namespace lumivik {

QIcon WindowIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/%1x%1/").arg(side) + ApplicationId() +
                         QStringLiteral(".png"),
                     QSize(side, side));
    return icon;
}

} // namespace lumivik
