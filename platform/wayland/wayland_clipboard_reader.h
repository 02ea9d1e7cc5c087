#pragma once

#include <chrono>
#include <string>

#include "platform/clipboard_reader.h"
#include "platform/qt/qt_clipboard_reader.h"

namespace lumivik {

// The Wayland clipboard (or primary selection) read on a connection of its own, through the
// compositor's data-control protocol, with a deadline: Qt's own read gives an owner that does not
// answer a second for each kind of text it asks for, and then pastes an empty text. Where the
// compositor offers no data control, or while the program itself holds the clipboard, Qt reads.
class WaylandClipboardReader : public ClipboardReader {
public:
    // The connection is made for each paste that needs it, to the compositor of WAYLAND_DISPLAY
    // or the one named.
    explicit WaylandClipboardReader(std::chrono::milliseconds patience = std::chrono::seconds(1),
                                    std::string display = {});

    PastedText TextToPaste(qsizetype maxCharacters, PasteSource source) override;

private:
    class Transfer;

    std::chrono::milliseconds patience_;
    std::string display_;
    QtClipboardReader own_;
};

} // namespace lumivik
