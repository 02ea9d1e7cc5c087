#include "colour/css_colour_text.h"

#include <array>
#include <cstdio>
#include <functional>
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

// Shortens the numbers one after the other, each to the fewest decimals with which the text
// still reads back as the colour while the later ones keep all theirs. A number that ends as 0
// leaves the next one (the hue of a grey) nothing to say: it is then 0 too.
std::string Shortest(const std::array<double, 3>& values,
                     const std::array<std::function<std::string(double, int)>, 3>& writers,
                     const Layout& layout, const InGamut& inGamut, PackedColour colour,
                     bool zeroEndsTheHue) {
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < 3; ++i)
        texts[i] = writers[i](values[i], MostDecimals);
    for (std::size_t i = 0; i < 3; ++i) {
        if (zeroEndsTheHue && i == 2 && texts[1] == "0") {
            texts[2] = "0";
            break;
        }
        for (int decimals = 0; decimals < MostDecimals; ++decimals) {
            std::array<std::string, 3> trial = texts;
            trial[i] = writers[i](values[i], decimals);
            const ColourReading read = ReadCssColourFunction(layout(trial));
            if (read.kind == ColourReading::Kind::Plain && read.colour == colour &&
                inGamut(trial)) {
                texts = trial;
                break;
            }
        }
    }
    return layout(texts);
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
