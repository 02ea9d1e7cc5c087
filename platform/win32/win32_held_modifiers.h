#pragma once

#include <windows.h>

#include <Qt>

namespace lumivik {

// The modifier keys held down now, as a hook procedure must ask for them: an event it takes from
// another program's window carries none of Qt's.
inline Qt::KeyboardModifiers HeldModifiers() {
    Qt::KeyboardModifiers held;
    if (GetAsyncKeyState(VK_SHIFT) & 0x8000)
        held |= Qt::ShiftModifier;
    if (GetAsyncKeyState(VK_CONTROL) & 0x8000)
        held |= Qt::ControlModifier;
    if (GetAsyncKeyState(VK_MENU) & 0x8000)
        held |= Qt::AltModifier;
    if ((GetAsyncKeyState(VK_LWIN) | GetAsyncKeyState(VK_RWIN)) & 0x8000)
        held |= Qt::MetaModifier;
    return held;
}

} // namespace lumivik
