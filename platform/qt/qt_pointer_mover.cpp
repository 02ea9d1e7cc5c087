/*
 * Moves the pointer by device pixels, converted with the scale of the screen it is on.
 */
#include "platform/qt/qt_pointer_mover.h"

#include <cmath>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace lumivik {

namespace {

int LogicalStep(int device, qreal ratio) {
    if (device == 0)
        return 0;
    const int step = static_cast<int>(std::lround(device / ratio));
    // At ratio 3, a step of 1 rounds to 0 and is raised to 1, while 5 gives 2.
    return step != 0 ? step : (device > 0 ? 1 : -1);
}

} // namespace

void QtPointerMover::MoveCursorBy(int dx, int dy) {
    const QPoint at = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(at);
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    QCursor::setPos(at + QPoint(LogicalStep(dx, ratio), LogicalStep(dy, ratio)));
}

} // namespace lumivik
