#pragma once

#include "colour/colour_fractions.h"

namespace lumivik {

// A colour in OKLCH: lightness 0 to 1, chroma from 0 (about 0.32 at most for the screen's
// colours), hue in degrees 0 to 360.
struct Oklch {
    double lightness = 0;
    double chroma = 0;
    double hue = 0;
};

// By way of linear light and CIE XYZ (D65), as CSS Color 4 converts sRGB. Greys have chroma and
// hue 0.
Oklch OklchOf(RgbFractions rgb);
// The way back; a colour outside the screen's gamut gives fractions outside 0..1.
RgbFractions RgbOfOklch(Oklch oklch);

} // namespace lumivik
