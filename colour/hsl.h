#pragma once

#include "colour/colour_fractions.h"

namespace lumivik {

// A colour as CSS's hsl() gives it: hue in degrees (0 to 360), saturation and lightness in
// percent (0 to 100).
struct Hsl {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};

// Greys have hue and saturation 0.
Hsl HslOf(RgbFractions rgb);
// Any hue, taken around the circle; saturation and lightness as given.
RgbFractions RgbOfHsl(Hsl hsl);

} // namespace lumivik
