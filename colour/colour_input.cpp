/*
 * Reads a colour from text by its outer form. The text is trimmed, then tested for one prefix or
 * shape after another, and the first that fits hands the rest to its own reader; a reader that
 * refuses ends the search, so the order of the tests decides what an ambiguous text means. The
 * readers share one bounded number parser and answer with a reading whose default state is no
 * colour.
 */
#include "colour/colour_input.h"

#include <array>
#include <cstdint>

#include "colour/blank_text.h"
#include "colour/css_colour_functions.h"
#include "colour/css_named_colours.h"
#include "colour/hex_text.h"
#include "colour/letter_case.h"
#include "colour/system_colour.h"

namespace lumivik {

namespace {

using Kind = ColourReading::Kind;

// Digits in a base, at least one, read while the value stays at most the limit.
std::optional<std::int64_t> Number(std::string_view digits, int base,
                                   std::int64_t limit = WhiteColour) {
    // Without this a bare prefix such as "&" or "0x" would read as 0, which is black.
    if (digits.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        const int digit = base == 16 ? HexDigitValue(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
        // Checked after every digit, so the value stops growing just past the limit and a text of
        // any length cannot overflow 64 bits.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

// A failed number becomes the default reading, no colour. The cast relies on the parser's default
// limit, white.
ColourReading Plain(std::optional<std::int64_t> value) {
    if (!value)
        return {};
    return ColourReading::Of(static_cast<PackedColour>(*value));
}

bool AllHex(std::string_view text) {
    for (const char c : text) {
        if (HexDigitValue(c) < 0)
            return false;
    }
    return true;
}

// Red first: RGB, RGBA, RRGGBB or RRGGBBAA, a short form's digits doubled.
ColourReading RedFirst(std::string_view digits) {
    if (!AllHex(digits))
        return {};
    const std::size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8)
        return {};
    // Three or four digits give one per channel, six or eight give two. Times 17 doubles a digit:
    // "F80" gives 255, 136, 0, the same as "FF8800".
    const std::size_t width = size < 6 ? 1 : 2;
    // Alpha starts at full, so the forms without one come out plain.
    std::array<int, 4> channels = {0, 0, 0, 255};
    for (std::size_t i = 0; i * width < size; ++i) {
        const int high = HexDigitValue(digits[i * width]);
        channels[i] = width == 1 ? high * 17 : high * 16 + HexDigitValue(digits[i * width + 1]);
    }
    const PackedColour colour = Compose(channels[0], channels[1], channels[2]);
    return {channels[3] == 255 ? Kind::Plain : Kind::Translucent, colour};
}

// Decimal integers 0 to 255 between commas, blanks around them allowed.
std::optional<std::array<int, 4>> Integers(std::string_view text, std::size_t count) {
    std::array<int, 4> values{};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t comma = text.find(',');
        // The comma must be missing at the last part and nowhere else, so "1,2" and "1,2,3,4" both
        // fail when three are asked for.
        if ((comma == std::string_view::npos) != (i + 1 == count))
            return std::nullopt;
        const std::string_view part = Trimmed(text.substr(0, comma));
        // Refuses padded numbers such as "0255", whose value would pass the limit.
        if (part.size() > 3)
            return std::nullopt;
        const std::optional<std::int64_t> value = Number(part, 10, 255);
        if (!value)
            return std::nullopt;
        values[i] = static_cast<int>(*value);
        if (comma != std::string_view::npos)
            text.remove_prefix(comma + 1);
    }
    return values;
}

ColourReading DotNet(std::string_view inside) {
    // The two counts exclude each other, so trying three first cannot swallow a text of four.
    if (const auto rgb = Integers(inside, 3))
        return ColourReading::Of(Compose((*rgb)[0], (*rgb)[1], (*rgb)[2]));
    const auto argb = Integers(inside, 4);
    if (!argb)
        return {};
    return {(*argb)[0] == 255 ? Kind::Plain : Kind::Translucent,
            Compose((*argb)[1], (*argb)[2], (*argb)[3])};
}

ColourReading VisualBasic(std::string_view text) {
    // Eleven is "&H", eight digits and "&". The caller has seen the "&H", so a closing "&" also
    // means at least three characters and the length below cannot wrap.
    if (text.size() > 11 || !text.ends_with('&'))
        return {};
    const std::string_view digits = text.substr(2, text.size() - 3);
    const std::optional<std::int64_t> value = Number(digits, 16, 0xFFFFFFFF);
    if (!value)
        return {};
    // &H80000005& gives index 5; an ordinary colour gives a negative index and falls through to
    // the range check.
    const std::int64_t index = *value - 0x80000000LL;
    if (index >= 0 && index < SystemColourCount)
        return {Kind::System,
                static_cast<PackedColour>(0x80000000U + static_cast<unsigned>(index))};
    if (*value > WhiteColour)
        return {};
    return ColourReading::Of(static_cast<PackedColour>(*value));
}

// Hexadecimal digits after a prefix, blue first, at most eight.
ColourReading BlueFirst(std::string_view digits) {
    if (digits.size() > 8)
        return {};
    // Eight digits may be written, but the value is still held to white: 00FF0000 is pure blue,
    // 01000000 no colour.
    return Plain(Number(digits, 16));
}

} // namespace

ColourReading ReadColourText(std::string_view text) {
    text = Trimmed(text);
    // Blanks may stand on either side of the mark, hence the second trim.
    if (text.starts_with("\xEF\xBB\xBF"))
        text = Trimmed(text.substr(3));
    if (text.starts_with('#'))
        return RedFirst(text.substr(1));
    // Must come before the decimal test: "123456" is red 0x12, green 0x34, blue 0x56.
    if (text.size() == 6 && AllHex(text))
        return RedFirst(text);
    // Must come before the bare "&", whose decimal reader would refuse the "H".
    if (StartsWithIgnoringCase(text, "&h"))
        return VisualBasic(text);
    if (text.starts_with('&'))
        return Plain(Number(text.substr(1), 10));
    if (StartsWithIgnoringCase(text, "0x"))
        return BlueFirst(text.substr(2));
    if (text.starts_with('$'))
        return BlueFirst(text.substr(1));
    // The prefix is 15 characters, and 16 leaves out the closing bracket too. Tested before the
    // general "(" below, which would pass it on as a CSS function.
    if (StartsWithIgnoringCase(text, "color.fromargb(") && text.ends_with(')'))
        return DotNet(text.substr(15, text.size() - 16));
    if (text.find('(') != std::string_view::npos)
        return ReadCssColourFunction(text);
    // Comes after the bracket test, since "rgb(1, 2, 3)" holds commas as well.
    if (text.find(',') != std::string_view::npos) {
        const auto rgb = Integers(text, 3);
        return rgb ? ColourReading::Of(Compose((*rgb)[0], (*rgb)[1], (*rgb)[2])) : ColourReading{};
    }
    if (!text.empty() && text.front() >= '0' && text.front() <= '9')
        return Plain(Number(text, 10));
    if (SameIgnoringCase(text, "transparent"))
        return {Kind::Translucent, 0};
    if (const std::optional<PackedColour> named = ReadCssColourName(text))
        return ColourReading::Of(*named);
    return {};
}

std::optional<PackedColour> ReadColourInput(std::string_view text) {
    const ColourReading reading = ReadColourText(text);
    if (reading.kind != Kind::Plain)
        return std::nullopt;
    return reading.colour;
}

} // namespace lumivik
