// Prints where every designed control sits in the window, in pixels, one "name x y width height"
// a line: the end-to-end scripts find the controls by it, so a layout change reaches them too.
#include <cstdio>

#include <QHash>
#include <QString>

#include "window/design_builder.h"

int main() {
    using namespace lumivik;
    QHash<QString, QPoint> frames;
    for (const DesignRow& row : DesignTable()) {
        QRect rect = PixelRect(row);
        if (row.frame)
            rect.translate(frames.value(QString::fromUtf8(row.frame)));
        if (row.kind == ControlKind::Frame)
            frames.insert(QString::fromUtf8(row.name), rect.topLeft());
        std::printf("%s %d %d %d %d\n", row.name, rect.x(), rect.y(), rect.width(), rect.height());
    }
    return 0;
}
