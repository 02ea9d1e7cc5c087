/*
 * Reads a colour from text: the shape of the text chooses one reader, and a text that reader
 * refuses is not tried as another form. RedFirst and RgbFunction build the packed value through
 * Compose, whereas Number yields it directly, since the Visual Basic literal and the decimal forms
 * already hold it. A refusal is an empty optional, passed up unchanged.
 */
#include "colour/colour_input.h"

#include <cstdint>

#include "colour/blank_text.h"
#include "colour/hex_text.h"

namespace lumivik {

namespace {

// Only the text is folded, so prefix must be in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i])
            return false;
    }
    return true;
}

// Digits in a base, at least one, read while the value stays at most 16777215.
std::optional<std::int32_t> Number(std::string_view digits, int base) {
    if (digits.empty())
        return std::nullopt;
    std::int32_t value = 0;
    for (const char c : digits) {
        const int digit = base == 16 ? HexDigitValue(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
        // Tested after each digit, so value reaches at most 16777215 * 16 + 15 = 268435455 before
        // the test and cannot overflow.
        if (value > WhiteColour)
            return std::nullopt;
    }
    return value;
}

bool AllHex(std::string_view text) {
    for (const char c : text) {
        if (HexDigitValue(c) < 0)
            return false;
    }
    return true;
}

// Red first: RRGGBB, or RGB with each digit doubled.
std::optional<PackedColour> RedFirst(std::string_view digits) {
    if (!AllHex(digits))
        return std::nullopt;
    // Times 17 doubles a digit: 8 becomes 8 * 16 + 8 = 136, or 0x88.
    if (digits.size() == 3) {
        return Compose(HexDigitValue(digits[0]) * 17, HexDigitValue(digits[1]) * 17,
                       HexDigitValue(digits[2]) * 17);
    }
    if (digits.size() != 6)
        return std::nullopt;
    const auto pair = [&](std::size_t at) {
        return HexDigitValue(digits[at]) * 16 + HexDigitValue(digits[at + 1]);
    };
    return Compose(pair(0), pair(2), pair(4));
}

std::optional<PackedColour> RgbFunction(std::string_view inside) {
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = inside.find(',');
        // The first two channels need a comma after them and the third must have none, so two or
        // four channels are refused.
        if ((comma == std::string_view::npos) != (i == 2))
            return std::nullopt;
        const std::string_view part = Trimmed(inside.substr(0, comma));
        if (part.size() > 3)
            return std::nullopt;
        const std::optional<std::int32_t> value = Number(part, 10);
        if (!value || *value > 255)
            return std::nullopt;
        channels[i] = *value;
        if (comma != std::string_view::npos)
            inside.remove_prefix(comma + 1);
    }
    return Compose(channels[0], channels[1], channels[2]);
}

} // namespace

std::optional<PackedColour> ReadColourInput(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('#'))
        return RedFirst(text.substr(1));
    // Comes before the decimal reading: "123456" is red 0x12, green 0x34, blue 0x56, not the
    // number 123456.
    if (text.size() == 6 && AllHex(text))
        return RedFirst(text);
    if (StartsWithIgnoringCase(text, "rgb(") && text.ends_with(')'))
        return RgbFunction(text.substr(4, text.size() - 5));
    if (StartsWithIgnoringCase(text, "&h")) {
        // Eleven characters are "&H", eight digits and "&". The closing "&" also means at least
        // three characters, so the subtraction below cannot wrap.
        if (text.size() > 11 || !text.ends_with('&'))
            return std::nullopt;
        return Number(text.substr(2, text.size() - 3), 16);
    }
    if (text.starts_with('&'))
        return Number(text.substr(1), 10);
    return Number(text, 10);
}

} // namespace lumivik
