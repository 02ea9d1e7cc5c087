#pragma once

#include <QString>

#include <optional>

namespace lumivik {

// What a paste takes from the clipboard: its text, or why there is none.
struct PastedText {
    std::optional<QString> text;
    QString failure;
};

// The system clipboard as a paste reads it. A program that holds the clipboard and does not
// answer must not hold up the window: the read waits about a second at most.
class ClipboardReader {
public:
    virtual ~ClipboardReader() = default;
    // The clipboard's text, at most maxCharacters of it; none when it holds no text or its
    // owner did not answer in time.
    virtual PastedText TextToPaste(qsizetype maxCharacters) = 0;
};

} // namespace lumivik
