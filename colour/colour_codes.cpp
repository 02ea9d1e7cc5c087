/*
 * Turns a packed colour into the texts of its codes. HexCode writes the channel bytes red first,
 * as the six digits that HexCodeText and HtmlCodeText prefix, and QbIndexText finds the number
 * that QbText wraps. The two Visual Basic literals differ in input: one joins ready hexadecimal
 * channel texts, the other takes a whole 32-bit value.
 */
#include "colour/colour_codes.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "colour/errors.h"
#include "colour/numeric_text.h"

namespace lumivik {

// Blue is the high byte, so entry 1, 0x800000, is dark blue and entry 4, 0x000080, dark red.
// QbIndexText prints the position, so reordering the entries changes the numbers.
const std::array<PackedColour, 16> QbPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

namespace {

constexpr std::string_view HexDigits = "0123456789ABCDEF";

void AppendHexByte(std::string& text, int channel) {
    // A channel comes from a split or a clamp; anything else would write a code that is no
    // colour, so it is refused rather than cut to two digits.
    if (channel < 0 || channel > 255) {
        throw RuntimeError(ErrorKind::InvalidArgument,
                           "channel outside 0..255: " + std::to_string(channel));
    }
    text += HexDigits[static_cast<std::size_t>(channel / 16)];
    text += HexDigits[static_cast<std::size_t>(channel % 16)];
}

const std::array<std::pair<PackedColour, const char*>, 8> NamedColours = {{
    {0x000000, "vbBlack"},
    {0x0000FF, "vbRed"},
    {0x00FF00, "vbGreen"},
    {0x00FFFF, "vbYellow"},
    {0xFF0000, "vbBlue"},
    {0xFF00FF, "vbMagenta"},
    {0xFFFF00, "vbCyan"},
    {0xFFFFFF, "vbWhite"},
}};

} // namespace

std::string HexCode(Channels channels) {
    std::string code;
    AppendHexByte(code, channels.red);
    AppendHexByte(code, channels.green);
    AppendHexByte(code, channels.blue);
    return code;
}

std::string HexCodeText(const std::string& hexCode) {
    return "#" + hexCode;
}

std::string HtmlCodeText(const std::string& hexCode) {
    return "#" + hexCode;
}

// For colour 255, a count of 6 gives "000255" and no widened count; a count of 2 gives "255" and
// 3.
LongCodeLayout LayOutLongCode(PackedColour colour, double digitCount) {
    const std::string text = std::to_string(colour);
    const auto length = static_cast<double>(text.size());
    // A count that is no number at all reads like a field without a number: 0.
    double count = std::isnan(digitCount) ? 0.0 : digitCount;
    if (count > MaxLongCodeDigits) {
        count = MaxLongCodeDigits;
    }
    // A count equal to the length goes on to the padding and gets no zeros, so widenedCount stays
    // empty.
    if (count < length) {
        return {text, static_cast<int>(text.size())};
    }
    // The count is at most MaxLongCodeDigits here, so the zero count always fits.
    const std::int32_t zeros = RoundToInt32(count - length);
    return {std::string(static_cast<std::size_t>(zeros), '0') + text, std::nullopt};
}

std::string QbIndexText(PackedColour colour) {
    for (std::size_t i = 0; i < QbPalette.size(); ++i) {
        if (QbPalette[i] == colour) {
            return std::to_string(i);
        }
    }
    return "n/a";
}

std::string QbText(const std::string& indexText) {
    return "Qb färg(" + indexText + ")";
}

std::string VbColourName(PackedColour colour) {
    for (const auto& [value, name] : NamedColours) {
        if (value == colour) {
            return name;
        }
    }
    return "n/a";
}

std::string VbLiteral(const std::string& hexBlue, const std::string& hexGreen,
                      const std::string& hexRed) {
    return "&H00" + hexBlue + hexGreen + hexRed + "&";
}

std::string SystemVbLiteral(PackedColour systemConstant) {
    // Unsigned, because a system constant is negative as a signed value and its remainders would
    // be negative indexes into HexDigits.
    auto pattern = static_cast<std::uint32_t>(systemConstant);
    std::string digits(8, '0');
    // Filled from the right, lowest digit first; eight places take the whole 32 bits, so
    // 0x8000000F gives "8000000F".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        *it = HexDigits[pattern % 16];
        pattern /= 16;
    }
    return "&H" + digits + "&";
}

} // namespace lumivik
