#include "window/window_icon.h"

#include "window/application_id.h"

#include <QPainter>
#include <QPixmap>

namespace lumivik {

QImage DrawnIcon() {
    constexpr int Side = 32;
    constexpr int Bar = 8;
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x40, 0x40, 0x40));
    QPainter painter(&image);
    const QColor channels[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    for (int i = 0; i < 3; ++i)
        painter.fillRect(4 + i * (Bar + 1), 4, Bar, Side - 8, channels[i]);
    painter.end();
    return image;
}

QIcon WindowIcon() {
    return QIcon::fromTheme(ApplicationId(), QIcon(QPixmap::fromImage(DrawnIcon())));
}

} // namespace lumivik
