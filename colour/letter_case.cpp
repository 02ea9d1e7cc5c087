/*
 * Compares text with lower-case names by folding the text alone, byte by byte; bytes outside A to
 * Z stay as they are.
 */
#include "colour/letter_case.h"

namespace lumivik {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size())
        return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        // The prefix is not folded, so a capital in it never matches.
        if (LowerAscii(text[i]) != lowerPrefix[i])
            return false;
    }
    return true;
}

bool SameIgnoringCase(std::string_view text, std::string_view lowerName) {
    return text.size() == lowerName.size() && StartsWithIgnoringCase(text, lowerName);
}

} // namespace lumivik
