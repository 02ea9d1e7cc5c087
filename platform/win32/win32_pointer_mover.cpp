/*
 * Moves the pointer relative to its current position; if that cannot be read, it stays.
 */
#include "platform/win32/win32_pointer_mover.h"

#include <windows.h>

namespace lumivik {

void Win32PointerMover::MoveCursorBy(int dx, int dy) {
    POINT at{};
    if (GetCursorPos(&at))
        SetCursorPos(at.x + dx, at.y + dy);
}

} // namespace lumivik
