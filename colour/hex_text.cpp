#include "colour/hex_text.h"

#include <cstdint>

#include "colour/errors.h"

namespace lumivik {

namespace {

constexpr std::string_view HexDigits = "0123456789ABCDEF";

} // namespace

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

std::string Dec2Hex(std::int32_t deci) {
    // The remainder takes the sign of the dividend, so only a negative multiple of 16 gets past
    // the first digit; the loop then does not run and the result is "0".
    const std::int32_t lowest = deci % 16;
    if (lowest < 0) {
        throw RuntimeError(ErrorKind::InvalidArgument,
                           "negative value has no hexadecimal text: " + std::to_string(deci));
    }
    std::string result(1, HexDigits[static_cast<std::size_t>(lowest)]);
    for (std::int32_t n = deci / 16; n > 0; n /= 16) {
        result.insert(result.begin(), HexDigits[static_cast<std::size_t>(n % 16)]);
    }
    return result;
}

std::string Hex2Dec(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return "0";
    }
    const std::string_view digits = text.substr(first, text.find_last_not_of(' ') - first + 1);

    // Every character is checked before any arithmetic, so a text that is no hexadecimal number
    // reports a type mismatch even when its digits alone would overflow.
    for (const char c : digits) {
        if (HexDigitValue(c) < 0) {
            throw RuntimeError(ErrorKind::TypeMismatch,
                               "not a hexadecimal text: " + QuotedText(text));
        }
    }
    std::int64_t sum = 0;
    for (const char c : digits) {
        sum = sum * 16 + HexDigitValue(c);
        if (sum > INT32_MAX) {
            throw RuntimeError(ErrorKind::Overflow,
                               "hexadecimal text above 7FFFFFFF: " + QuotedText(text));
        }
    }
    return std::to_string(sum);
}

std::string PadLeft(const std::string& text, std::int32_t width, const std::string& fill) {
    if (width < 0) {
        throw RuntimeError(ErrorKind::InvalidArgument, "negative width " + std::to_string(width));
    }
    const auto wanted = static_cast<std::size_t>(width);
    if (text.size() >= wanted) {
        return text.substr(0, wanted);
    }
    if (fill.empty()) {
        throw RuntimeError(ErrorKind::InvalidArgument, "empty fill for a text shorter than width");
    }
    return std::string(wanted - text.size(), fill.front()) + text;
}

} // namespace lumivik
