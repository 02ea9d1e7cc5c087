#include "toolkit/flat_box.h"

#include <qdrawutil.h>

#include <QColor>
#include <QFrame>
#include <QPainter>

namespace lumivik {

void PaintFlatBox(QPainter& painter, const QFrame& frame, const QColor& colour) {
    const QRect box = frame.rect();
    if (box.isEmpty())
        return;
    // Where one pixel of the window is not one of the screen, the style draws the line one
    // screen pixel wide.
    if (!qFuzzyCompare(painter.device()->devicePixelRatio(), 1.0)) {
        qDrawPlainRect(&painter, box, colour, 1);
        return;
    }
    painter.fillRect(box.left(), box.top(), box.width(), 1, colour);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, colour);
    painter.fillRect(box.left(), box.top(), 1, box.height(), colour);
    painter.fillRect(box.right(), box.top(), 1, box.height(), colour);
}

} // namespace lumivik
