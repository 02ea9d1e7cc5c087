#pragma once

#include <optional>

#include <QString>

#include "platform/clipboard_reader.h"

namespace lumivik {

// A clipboard (and primary selection) that holds the text the test puts there, or whose owner does
// not answer; it counts the reads.
class FakeClipboardReader : public ClipboardReader {
public:
    PastedText TextToPaste(qsizetype maxCharacters, PasteSource source) override {
        ++reads;
        const std::optional<QString>& held = source == PasteSource::Selection ? selection : text;
        if (silent)
            return {std::nullopt, QStringLiteral("the owner did not answer")};
        if (!held)
            return {std::nullopt, QStringLiteral("the clipboard holds no text")};
        return {held->left(maxCharacters), {}};
    }

    std::optional<QString> text;
    std::optional<QString> selection; // the primary selection
    bool silent = false;
    int reads = 0;
};

} // namespace lumivik
