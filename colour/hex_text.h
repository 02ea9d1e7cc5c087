#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumivik {

// Uppercase hexadecimal digits without leading zeros. A negative value that is not a multiple
// of 16 raises an invalid-argument error; a negative multiple of 16 gives "0".
std::string Dec2Hex(std::int32_t deci);

// The value of one hexadecimal digit (0-9, A-F, a-f), or -1 for a character that is none.
int HexDigitValue(char c);

// Reads a hexadecimal text and gives its value as decimal text. Blanks at both ends are trimmed
// and an empty text reads 0; 0-9, A-F and a-f are the digits; any other character raises a
// type-mismatch error and a value above 2147483647 an overflow error.
std::string Hex2Dec(std::string_view text);

// Brings a text to a width: cut on the right when longer, else filled on the left with the
// first character of the fill. A negative width raises an invalid-argument error.
std::string PadLeft(const std::string& text, std::int32_t width, const std::string& fill);

} // namespace lumivik
