#pragma once

#include "platform/clipboard_reader.h"
#include "platform/qt/qt_clipboard_reader.h"

#include <chrono>
#include <memory>

struct xcb_connection_t;

namespace lumivik {

// The X11 CLIPBOARD selection read on a connection of its own, with a deadline: Qt's own read
// waits for an owner that does not answer for many seconds, and cannot be told otherwise. A
// large text comes in parts (INCR), each of which counts against the same deadline. While the
// program itself holds the clipboard, Qt answers at once from what it serves.
class X11ClipboardReader : public ClipboardReader {
public:
    // A reader with its own connection to the X server of the application's display, or none.
    static std::unique_ptr<X11ClipboardReader>
    Open(std::chrono::milliseconds patience = std::chrono::seconds(1));
    X11ClipboardReader(xcb_connection_t* connection, std::chrono::milliseconds patience);
    ~X11ClipboardReader() override;
    X11ClipboardReader(const X11ClipboardReader&) = delete;
    X11ClipboardReader& operator=(const X11ClipboardReader&) = delete;

    PastedText TextToPaste(qsizetype maxCharacters) override;

private:
    class Transfer;

    xcb_connection_t* connection_;
    std::chrono::milliseconds patience_;
    QtClipboardReader own_;
};

} // namespace lumivik
