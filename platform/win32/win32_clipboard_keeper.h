#pragma once

#include "platform/clipboard_keeper.h"

namespace lumivik {

// Qt puts the text on the Windows clipboard as an OLE data object that renders it when asked, so
// the text would go with the program; flushing the OLE clipboard renders it onto the clipboard
// itself, where it stays once the program has ended.
class Win32ClipboardKeeper : public ClipboardKeeper {
public:
    void KeepAfterExit() noexcept override;
};

} // namespace lumivik
