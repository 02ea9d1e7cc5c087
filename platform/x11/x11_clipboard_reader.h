#pragma once

#include <chrono>

#include "platform/clipboard_reader.h"
#include "platform/qt/qt_clipboard_reader.h"

struct xcb_connection_t;

namespace lumivik {

// The X11 CLIPBOARD (or PRIMARY) selection read on a connection of its own, with a deadline: Qt's
// own read waits for an owner that does not answer for many seconds, and cannot be told otherwise.
// A large text comes in parts (INCR), each of which counts against the same deadline. While the
// program itself holds the selection, Qt answers at once from what it serves.
class X11ClipboardReader : public ClipboardReader {
public:
    // The connection to the X server of the application's display is made at the first paste
    // that needs it, not at start-up; where it cannot be made, Qt reads.
    explicit X11ClipboardReader(std::chrono::milliseconds patience = std::chrono::seconds(1));
    ~X11ClipboardReader() override;
    X11ClipboardReader(const X11ClipboardReader&) = delete;
    X11ClipboardReader& operator=(const X11ClipboardReader&) = delete;

    PastedText TextToPaste(qsizetype maxCharacters, PasteSource source) override;

private:
    class Transfer;
    xcb_connection_t* Connection();

    xcb_connection_t* connection_ = nullptr;
    std::chrono::milliseconds patience_;
    QtClipboardReader own_;
};

} // namespace lumivik
