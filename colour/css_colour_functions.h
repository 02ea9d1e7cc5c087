#pragma once

#include <string_view>

#include "colour/colour_reading.h"

namespace lumivik {

// Reads CSS Color 4's rgb(), rgba(), hsl(), hsla() and oklch(), the name in any letter case, in
// the comma form and the modern one with blanks and an optional "/ alpha": rgb(255, 128, 0),
// rgb(255 128 0 / 1), hsl(120deg 100% 25%), oklch(62.8% 0.2577 29.23). Channels are 0 to 255 or
// 0% to 100%; saturation and lightness 0% to 100%; OKLCH's lightness 0 to 1 or 0% to 100% and
// its chroma 0 or more (100% = 0.4); a hue is degrees or an angle in deg, rad, grad or turn;
// "none" is 0. An alpha below 1 is translucent. A value outside its range is no colour; an OKLCH
// colour outside the screen's gamut takes the nearest channels.
ColourReading ReadCssColourFunction(std::string_view text);

} // namespace lumivik
