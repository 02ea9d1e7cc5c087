#pragma once

#include <cstdint>
#include <string_view>

namespace lumivik {

// The two ways the window reads a number from text.
//
// The value of a text is its leading number: blanks, tabs and line feeds are ignored wherever
// they stand, then an optional sign, digits with at most one decimal point and an optional
// exponent are read up to the first character that cannot continue the number; "&H" and "&O"
// prefixes read hexadecimal and octal. A text without a leading number is 0.
double LeadingNumber(std::string_view text);

// The strict integer of a text: the whole text, blanks allowed at either end, must be a decimal
// number (sign, fraction and exponent allowed), otherwise a type-mismatch error is raised.
// It is rounded like RoundToInt32.
std::int32_t StrictInteger(std::string_view text);

// Rounds to the nearest integer, halves to the even one; outside the type an overflow error.
std::int32_t RoundToInt32(double value);
std::int16_t RoundToInt16(double value);

} // namespace lumivik
