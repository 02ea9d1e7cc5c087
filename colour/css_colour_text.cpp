#include "colour/css_colour_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "colour/css_colour_functions.h"
#include "colour/hsl.h"
#include "colour/oklch.h"

namespace lumivik {

namespace {

constexpr int MostDecimals = 10;

// The number with this many decimals, trailing zeros and a bare point dropped.
std::string Decimal(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string number = text;
    if (number.find('.') != std::string::npos) {
        while (number.ends_with('0'))
            number.pop_back();
        if (number.ends_with('.'))
            number.pop_back();
    }
    if (number == "-0")
        number = "0";
    return number;
}

std::string Degrees(double hue, int decimals) {
    const std::string text = Decimal(hue, decimals);
    return text == "360" ? "0" : text;
}

using Layout = std::function<std::string(const std::array<std::string, 3>&)>;
// Whether the numbers stand for a colour the screen shows, not one clipped to it.
using InGamut = std::function<bool(const std::array<std::string, 3>&)>;

bool Within(RgbFractions rgb) {
    // Half a step of a channel either side still rounds to the channel itself.
    const auto fits = [](double v) { return v >= -0.5 / 255 && v <= 1 + 0.5 / 255; };
    return fits(rgb.red) && fits(rgb.green) && fits(rgb.blue);
}

using Writers = std::array<std::function<std::string(double, int)>, 3>;

// The text with these decimals, or nothing where it does not read back as the colour. A chroma
// (or saturation) written as 0 leaves the hue that follows nothing to say: it is then 0 too.
std::optional<std::string> Trial(const std::array<double, 3>& values, const Writers& writers,
                                 const std::array<int, 3>& decimals, const Layout& layout,
                                 const InGamut& inGamut, PackedColour colour, bool zeroEndsTheHue) {
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < 3; ++i)
        texts[i] = writers[i](values[i], decimals[i]);
    // No chroma, no hue: the hue prints as the chroma's own "0".
    if (zeroEndsTheHue && texts[1] == "0")
        texts[2] = texts[1];
    const std::string text = layout(texts);
    const ColourReading read = ReadCssColourFunction(text);
    if (read.kind != ColourReading::Kind::Plain || read.colour != colour || !inGamut(texts))
        return std::nullopt;
    return text;
}

// The text with the fewest decimals in all that reads back as the colour. Shortening the
// numbers one after the other, the later ones keeping all their decimals, finds a short one
// at once; the search then tries every shorter split of the decimals among the three.
std::string Shortest(const std::array<double, 3>& values, const Writers& writers,
                     const Layout& layout, const InGamut& inGamut, PackedColour colour,
                     bool zeroEndsTheHue) {
    std::array<int, 3> decimals = {MostDecimals, MostDecimals, MostDecimals};
    const auto trial = [&](const std::array<int, 3>& tried) {
        return Trial(values, writers, tried, layout, inGamut, colour, zeroEndsTheHue);
    };
    for (std::size_t i = 0; i < 3; ++i) {
        for (int fewer = 0; fewer < decimals[i]; ++fewer) {
            std::array<int, 3> tried = decimals;
            tried[i] = fewer;
            if (trial(tried)) {
                decimals = tried;
                break;
            }
        }
    }
    const int found = decimals[0] + decimals[1] + decimals[2];
    for (int total = 0; total < found; ++total) {
        for (int first = 0; first <= std::min(total, MostDecimals); ++first) {
            for (int second = 0; second <= std::min(total - first, MostDecimals); ++second) {
                const int third = total - first - second;
                if (third > MostDecimals)
                    continue;
                if (const std::optional<std::string> text = trial({first, second, third}))
                    return *text;
            }
        }
    }
    // Every number with all its decimals stands for the colour itself.
    return trial(decimals).value_or(
        layout({writers[0](values[0], MostDecimals), writers[1](values[1], MostDecimals),
                writers[2](values[2], MostDecimals)}));
}

} // namespace

std::string HslText(Channels channels) {
    const Hsl hsl = HslOf(FractionsOf(channels));
    // Hue first, then saturation: written in that order, the hue of a grey is fixed at 0.
    const std::array<double, 3> values = {hsl.hue, hsl.saturation, hsl.lightness};
    const auto layout = [](const std::array<std::string, 3>& t) {
        return "hsl(" + t[0] + ", " + t[1] + "%, " + t[2] + "%)";
    };
    const auto always = [](const std::array<std::string, 3>&) { return true; };
    return Shortest(values, {Degrees, Decimal, Decimal}, layout, always, Compose(channels), false);
}

std::string OklchText(Channels channels) {
    const Oklch oklch = OklchOf(FractionsOf(channels));
    const std::array<double, 3> values = {oklch.lightness * 100, oklch.chroma, oklch.hue};
    const auto layout = [](const std::array<std::string, 3>& t) {
        return "oklch(" + t[0] + "% " + t[1] + " " + t[2] + ")";
    };
    // A colour at the edge of the gamut would otherwise read back from a chroma beyond it.
    const auto inGamut = [](const std::array<std::string, 3>& t) {
        return Within(RgbOfOklch({std::stod(t[0]) / 100, std::stod(t[1]), std::stod(t[2])}));
    };
    return Shortest(values, {Decimal, Decimal, Degrees}, layout, inGamut, Compose(channels), true);
}

} // namespace lumivik
