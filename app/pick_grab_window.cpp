/*
 * Sets up a window that serves as the target of a grab and passes its presses and keys to the
 * callbacks, if set.
 */
#include "app/pick_grab_window.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace lumivik {

PickGrabWindow::PickGrabWindow() {
    // A window manager could move the window back into view, hence the bypass.
    setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
             Qt::WindowDoesNotAcceptFocus);
    setGeometry(-16, -16, 1, 1);
}

void PickGrabWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (onPress)
        onPress(event->button());
}

void PickGrabWindow::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (onKey)
        onKey(event->key(), event->modifiers());
}

} // namespace lumivik
