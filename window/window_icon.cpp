#include "window/window_icon.h"

#include <QGuiApplication>
#include <QSize>
#include <QString>

namespace lumivik {

// The pictures carry the name the desktop knows the program by, which start-up sets.
QIcon WindowIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/%1x%1/").arg(side) +
                         QGuiApplication::desktopFileName() + QStringLiteral(".png"),
                     QSize(side, side));
    return icon;
}

} // namespace lumivik
