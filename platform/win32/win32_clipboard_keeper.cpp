#include "platform/win32/win32_clipboard_keeper.h"

#include <ole2.h>
#include <windows.h>

#include "platform/reports.h"

namespace lumivik {

void Win32ClipboardKeeper::KeepAfterExit() noexcept {
    // Where another program has taken the clipboard meanwhile, there is nothing of ours to flush.
    const HRESULT result = OleFlushClipboard();
    if (result == CLIPBRD_E_CANT_OPEN || result == CLIPBRD_E_CANT_CLOSE)
        qCWarning(Reports, "the copied code may not stay after the program ends: another program "
                           "holds the clipboard open");
}

} // namespace lumivik
