#pragma once

#include "platform/clipboard_reader.h"

namespace lumivik {

// The clipboard's text through QClipboard, for the platforms where Qt's own wait is short or
// where the clipboard is no other program's.
class QtClipboardReader : public ClipboardReader {
public:
    PastedText TextToPaste(qsizetype maxCharacters, PasteSource source) override;
};

} // namespace lumivik
