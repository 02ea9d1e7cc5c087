#pragma once

#include "colour/packed_colour.h"

namespace lumivik {

// Red, green and blue as fractions of full intensity (sRGB, not linear): 0 to 1 for the colours
// of the screen, outside for a colour that the screen cannot show.
struct RgbFractions {
    double red = 0;
    double green = 0;
    double blue = 0;
};

RgbFractions FractionsOf(Channels channels);

// The nearest channels: each fraction times 255, rounded, and held to 0..255.
Channels RoundedChannels(RgbFractions fractions);

} // namespace lumivik
