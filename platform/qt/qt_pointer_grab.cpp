/*
 * Takes the pointer grab again only after the window was unmapped: the event filter sets a flag,
 * and Regrab reads and clears it.
 */
#include "platform/qt/qt_pointer_grab.h"

#include <QEvent>
#include <QWidget>

namespace lumivik {

bool QtPointerGrab::Regrab(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (!handle)
        return false;
    if (handle != watched_) {
        if (watched_)
            watched_->removeEventFilter(this);
        watched_ = handle;
        handle->installEventFilter(this);
        unmapped_ = false;
    }
    // Leaves the flag set, so the first call after the window is back on screen still grabs again.
    if (!handle->isExposed())
        return false;
    if (!unmapped_)
        return true;
    unmapped_ = false;
    return handle->setMouseGrabEnabled(true);
}

bool QtPointerGrab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == watched_ && !watched_->isExposed())
        unmapped_ = true;
    // False lets the window handle the event as usual.
    return false;
}

} // namespace lumivik
