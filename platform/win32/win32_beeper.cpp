/*
 * Queues the system's default sound with MessageBeep, which returns before it has played.
 */
#include "platform/win32/win32_beeper.h"

#include <windows.h>

namespace lumivik {

void Win32Beeper::Beep() {
    MessageBeep(MB_OK);
}

} // namespace lumivik
