#pragma once

#include <array>
#include <optional>
#include <string>

#include "colour/packed_colour.h"

namespace lumivik {

// The sixteen QuickBASIC colours by number; favourite i defaults to entry i + 1.
extern const std::array<PackedColour, 16> QbPalette;

// Six uppercase hexadecimal digits, red first: RRGGBB.
std::string HexCode(Channels channels);

// "#" followed by the hex code.
std::string HexCodeText(const std::string& hexCode);

// HTML writes colours red first, so this is the same text as the Hex code text.
std::string HtmlCodeText(const std::string& hexCode);

// The decimal digits of the Long code ("&" excluded) for a digit count read from the digit-count
// field, and the count that field must be widened to when it is too small for the colour's text.
// Counts above MaxLongCodeDigits count as MaxLongCodeDigits.
struct LongCodeLayout {
    std::string digits;
    std::optional<int> widenedCount;
};
constexpr int MaxLongCodeDigits = 9999;
LongCodeLayout LayOutLongCode(PackedColour colour, double digitCount);

// "0" to "15" for the first QuickBASIC colour equal to the colour, otherwise "n/a".
std::string QbIndexText(PackedColour colour);

// "Qb färg(" + index text + ")", UTF-8.
std::string QbText(const std::string& indexText);

// "vbRed" and the other seven named colours, otherwise "n/a".
std::string VbColourName(PackedColour colour);

// "&H00" + blue + green + red + "&" from the converter's two-digit channel texts.
std::string VbLiteral(const std::string& hexBlue, const std::string& hexGreen,
                      const std::string& hexRed);

// "&H" + the constant's 32-bit pattern in eight uppercase hexadecimal digits + "&".
std::string SystemVbLiteral(PackedColour systemConstant);

} // namespace lumivik
