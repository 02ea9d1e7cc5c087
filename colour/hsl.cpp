/*
 * Converts between RGB fractions and HSL in degrees and percent; for fractions from 0 to 1 the two
 * functions undo each other, apart from rounding.
 */
#include "colour/hsl.h"

#include <algorithm>
#include <cmath>

namespace lumivik {

Hsl HslOf(RgbFractions rgb) {
    const double high = std::max({rgb.red, rgb.green, rgb.blue});
    const double low = std::min({rgb.red, rgb.green, rgb.blue});
    const double lightness = (high + low) / 2;
    const double spread = high - low;
    // Greys leave before the hue is divided by a spread of 0.
    if (spread == 0)
        return {0, 0, lightness * 100};
    const double saturation = spread / (1 - std::abs(2 * lightness - 1));
    double hue = 0;
    if (high == rgb.red)
        hue = (rgb.green - rgb.blue) / spread;
    else if (high == rgb.green)
        hue = (rgb.blue - rgb.red) / spread + 2;
    else
        hue = (rgb.red - rgb.green) / spread + 4;
    hue *= 60;
    // With red highest and more blue than green the hue is negative: 1, 0, 0.5 gives -30, so 330.
    if (hue < 0)
        hue += 360;
    return {hue, saturation * 100, lightness * 100};
}

RgbFractions RgbOfHsl(Hsl hsl) {
    double hue = std::fmod(hsl.hue, 360.0);
    if (hue < 0)
        hue += 360;
    const double saturation = hsl.saturation / 100;
    const double lightness = hsl.lightness / 100;
    const double chroma = (1 - std::abs(2 * lightness - 1)) * saturation;
    // CSS Color 4's form: each channel from its own point on the hue circle.
    const auto channel = [&](double n) {
        // Hue 0, saturation 100 and lightness 50 give k 0, 8 and 4, so red 1, green 0 and blue 0.
        const double k = std::fmod(n + hue / 30, 12.0);
        return lightness - chroma / 2 * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {channel(0), channel(8), channel(4)};
}

} // namespace lumivik
