/*
 * Turns the text of one CSS colour function into a colour reading. ReadCssColourFunction takes the
 * name before the bracket, has Split cut the inside into three parts and an optional alpha, and
 * hands them to the reader for that name. Each reader checks its parts with Scaled or Hue, which
 * both rest on ReadComponent, and converts them to RGB fractions. Finished then applies the alpha
 * rule and rounds to channels. A failure at any step gives the empty reading, so no partly read
 * colour comes out.
 */
#include "colour/css_colour_functions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "colour/blank_text.h"
#include "colour/hsl.h"
#include "colour/letter_case.h"
#include "colour/oklch.h"

namespace lumivik {

namespace {

using Kind = ColourReading::Kind;

// A component: a number with its unit ("%", "deg", ..., or none).
struct Component {
    // The value is as written: "50%" is held as 50, and the caller turns it into a share of its
    // own full value.
    double value = 0;
    // In lower case, so callers compare it with "deg" or "turn" directly.
    std::string unit;
    bool none = false;
};

// CSS's number: sign, digits with one point, an exponent; nothing else.
std::optional<Component> ReadComponent(std::string_view text) {
    // The keyword has no digits, so it must be caught before the digit count below rejects it. It
    // has no unit, which lets it pass wherever a plain number may stand.
    if (SameIgnoringCase(text, "none"))
        return Component{0, {}, true};
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    // Counts digits on both sides of the point, so ".5" passes while "", "+" and "." are rejected.
    std::size_t digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at, ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    // The "e" belongs to the number only when a digit follows it, after an optional sign. So "1e3"
    // is 1000 with no unit, while "2em" is 2 with the unit "em".
    if (at + 1 < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (text[exponent] == '+' || text[exponent] == '-')
            ++exponent;
        if (exponent < text.size() && text[exponent] >= '0' && text[exponent] <= '9') {
            at = exponent;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9')
                ++at;
        }
    }
    std::string_view number = text.substr(0, at);
    // std::from_chars takes a leading minus but no plus. A second sign can't slip through here,
    // because "+-5" has already failed the digit count.
    if (number.starts_with('+'))
        number.remove_prefix(1);
    Component component;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), component.value);
    // The whole scanned number must be used up, and a value too large for a double, such as 1e999,
    // is rejected.
    if (error != std::errc() || end != number.data() + number.size() ||
        !std::isfinite(component.value))
        return std::nullopt;
    // Whatever follows the number becomes the unit, blanks and stray characters included. It is
    // the callers that reject units they don't know.
    for (const char c : text.substr(at))
        component.unit += LowerAscii(c);
    return component;
}

// The components, their number, and whether they were separated by commas.
struct Arguments {
    // Views into the caller's text, valid only as long as that text is.
    std::vector<std::string_view> parts;
    std::optional<std::string_view> alpha;
};

// A single comma anywhere selects the comma form, in which "/" does not separate anything: in
// "255, 128, 0 / 1" the last part is "0 / 1", whose unit " / 1" Scaled later rejects.
std::optional<Arguments> Split(std::string_view inside) {
    Arguments arguments;
    if (inside.find(',') != std::string_view::npos) {
        while (true) {
            const std::size_t comma = inside.find(',');
            // Without a further comma the count is npos, so substr takes all that is left as the
            // last part.
            arguments.parts.push_back(Trimmed(inside.substr(0, comma)));
            if (comma == std::string_view::npos)
                break;
            inside.remove_prefix(comma + 1);
        }
        // A fourth part is the alpha. Five or more parts stay as they are and fail the count
        // below.
        if (arguments.parts.size() == 4) {
            arguments.alpha = arguments.parts.back();
            arguments.parts.pop_back();
        }
    } else {
        // The alpha is cut off first, so that neither it nor the slash is counted among the parts.
        // An empty alpha, as in "1 2 3 /", is kept here and rejected by Alpha.
        const std::size_t slash = inside.find('/');
        if (slash != std::string_view::npos) {
            arguments.alpha = Trimmed(inside.substr(slash + 1));
            inside = inside.substr(0, slash);
        }
        inside = Trimmed(inside);
        while (!inside.empty()) {
            std::size_t end = 0;
            while (end < inside.size() && !IsBlank(inside[end]))
                ++end;
            arguments.parts.push_back(inside.substr(0, end));
            inside = Trimmed(inside.substr(end));
        }
    }
    if (arguments.parts.size() != 3)
        return std::nullopt;
    // Two commas in a row, as in "1,,3", leave an empty part.
    for (const std::string_view part : arguments.parts) {
        if (part.empty())
            return std::nullopt;
    }
    return arguments;
}

// 0 to 1, from a number or a percentage; nothing outside.
std::optional<double> Alpha(std::string_view text) {
    const std::optional<Component> alpha = ReadComponent(text);
    if (!alpha || (!alpha->unit.empty() && alpha->unit != "%"))
        return std::nullopt;
    const double value = alpha->unit == "%" ? alpha->value / 100 : alpha->value;
    if (value < 0 || value > 1)
        return std::nullopt;
    return value;
}

// A number, or a percentage of the given full value; nothing for another unit or outside
// [low, high] (in the number's own terms).
std::optional<double> Scaled(std::string_view text, double full, double low, double high) {
    const std::optional<Component> component = ReadComponent(text);
    if (!component || (!component->unit.empty() && component->unit != "%"))
        return std::nullopt;
    // The range is checked after scaling, so one pair of limits serves both forms: with a full
    // value of 255, "50%" becomes 127.5 and "101%" becomes 257.55, which is outside.
    const double value = component->unit == "%" ? component->value / 100 * full : component->value;
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// In degrees, without a range check, so negative angles and those beyond a full turn are passed on
// as they are. "0.5turn" gives 180 and "100grad" gives 90; a percentage is rejected.
std::optional<double> Hue(std::string_view text) {
    const std::optional<Component> hue = ReadComponent(text);
    if (!hue)
        return std::nullopt;
    if (hue->unit.empty() || hue->unit == "deg")
        return hue->value;
    if (hue->unit == "rad")
        return hue->value * 180 / std::numbers::pi;
    if (hue->unit == "grad")
        return hue->value * 0.9;
    if (hue->unit == "turn")
        return hue->value * 360;
    return std::nullopt;
}

// The last step of all three readers. An alpha of exactly 1 counts as plain; below 1 the reading
// still carries the colour, with the alpha itself left out.
ColourReading Finished(RgbFractions rgb, const Arguments& arguments) {
    if (arguments.alpha) {
        const std::optional<double> alpha = Alpha(*arguments.alpha);
        if (!alpha)
            return {};
        if (*alpha < 1)
            return {Kind::Translucent, Compose(RoundedChannels(rgb))};
    }
    return ColourReading::Of(Compose(RoundedChannels(rgb)));
}

ColourReading Rgb(const Arguments& arguments) {
    std::array<double, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> channel = Scaled(arguments.parts[i], 255, 0, 255);
        if (!channel)
            return {};
        // The conversion works on fractions from 0 to 1, so 255 becomes 1.
        channels[i] = *channel / 255;
    }
    return Finished({channels[0], channels[1], channels[2]}, arguments);
}

ColourReading HslFunction(const Arguments& arguments) {
    const std::optional<double> hue = Hue(arguments.parts[0]);
    const std::optional<double> saturation = Scaled(arguments.parts[1], 100, 0, 100);
    const std::optional<double> lightness = Scaled(arguments.parts[2], 100, 0, 100);
    if (!hue || !saturation || !lightness)
        return {};
    return Finished(RgbOfHsl({*hue, *saturation, *lightness}), arguments);
}

ColourReading OklchFunction(const Arguments& arguments) {
    const std::optional<double> lightness = Scaled(arguments.parts[0], 1, 0, 1);
    // Here 100% stands for 0.4, so "50%" is 0.2. The upper limit applies after scaling and is far
    // above that, so a chroma over 100% still passes.
    const std::optional<double> chroma = Scaled(arguments.parts[1], 0.4, 0, 1e6);
    const std::optional<double> hue = Hue(arguments.parts[2]);
    if (!lightness || !chroma || !hue)
        return {};
    return Finished(RgbOfOklch({*lightness, *chroma, *hue}), arguments);
}

} // namespace

ColourReading ReadCssColourFunction(std::string_view text) {
    const std::size_t open = text.find('(');
    // The closing bracket must be the very last character, so a blank after it makes the text no
    // colour.
    if (open == std::string_view::npos || !text.ends_with(')'))
        return {};
    const std::string_view name = text.substr(0, open);
    // Drops the name and both brackets: in "rgb(1 2 3)" open is 3 and the size 10, which leaves 5
    // characters, "1 2 3". The count can't go below zero, since the ")" at the end lies after the
    // "(".
    const std::optional<Arguments> arguments = Split(text.substr(open + 1, text.size() - open - 2));
    if (!arguments)
        return {};
    if (SameIgnoringCase(name, "rgb") || SameIgnoringCase(name, "rgba"))
        return Rgb(*arguments);
    if (SameIgnoringCase(name, "hsl") || SameIgnoringCase(name, "hsla"))
        return HslFunction(*arguments);
    if (SameIgnoringCase(name, "oklch"))
        return OklchFunction(*arguments);
    return {};
}

} // namespace lumivik
