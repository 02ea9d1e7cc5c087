/*
 * Puts back whichever of the press hook and the mouse capture a visible window lacks, and tells
 * whether it ends up with both.
 */
#include "platform/win32/win32_pointer_grab.h"

#include <windows.h>

#include <QPointer>
#include <QWidget>

namespace lumivik {

bool Win32PointerGrab::Regrab(QWidget& window) {
    // Checked first because winId would otherwise create a native window.
    if (!window.windowHandle())
        return false;
    const auto handle = reinterpret_cast<HWND>(window.winId());
    if (!IsWindowVisible(handle) || IsIconic(handle))
        return false;
    if (!presses_.Installed()) {
        const QPointer<QWidget> grabbing(&window);
        if (!presses_
                 .Install(window,
                          [grabbing] { return grabbing && QWidget::mouseGrabber() == grabbing; })
                 .isEmpty())
            return false;
    }
    if (GetCapture() != handle)
        SetCapture(handle);
    // SetCapture returns the previous holder and not success, so the capture is asked for again.
    return GetCapture() == handle;
}

} // namespace lumivik
