#pragma once

#include <optional>

#include <QString>

namespace lumivik {

// What a paste takes from the clipboard: its text, or why there is none.
struct PastedText {
    std::optional<QString> text;
    QString failure;
};

// Which text a paste takes: the clipboard's (a paste key, a menu), or the primary selection's
// (the middle button, where the platform has one).
enum class PasteSource { Clipboard, Selection };

// The system clipboard as a paste reads it. A program that holds the clipboard and does not
// answer must not hold up the window: the read waits about a second at most.
class ClipboardReader {
public:
    virtual ~ClipboardReader() = default;
    // The text, at most maxCharacters of it; none when there is no text or its owner did not
    // answer in time.
    virtual PastedText TextToPaste(qsizetype maxCharacters, PasteSource source) = 0;
};

} // namespace lumivik
