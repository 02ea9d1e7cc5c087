#pragma once

#include "platform/clipboard_reader.h"

#include <QString>

#include <optional>

namespace lumivik {

// A clipboard that holds the text the test puts there, or whose owner does not answer; it
// counts the reads and keeps the largest asked for.
class FakeClipboardReader : public ClipboardReader {
public:
    PastedText TextToPaste(qsizetype maxCharacters) override {
        ++reads;
        asked = maxCharacters;
        if (silent)
            return {std::nullopt, QStringLiteral("the owner did not answer")};
        if (!text)
            return {std::nullopt, QStringLiteral("the clipboard holds no text")};
        return {text->left(maxCharacters), {}};
    }

    std::optional<QString> text;
    bool silent = false;
    int reads = 0;
    qsizetype asked = 0;
};

} // namespace lumivik
