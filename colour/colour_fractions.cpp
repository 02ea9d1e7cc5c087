#include "colour/colour_fractions.h"

#include <algorithm>
#include <cmath>

namespace lumivik {

namespace {

int Rounded(double fraction) {
    // NaN would be no channel at all; it can only come from a value that is no number.
    if (std::isnan(fraction))
        return 0;
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0));
}

} // namespace

RgbFractions FractionsOf(Channels channels) {
    return {channels.red / 255.0, channels.green / 255.0, channels.blue / 255.0};
}

Channels RoundedChannels(RgbFractions fractions) {
    return {Rounded(fractions.red), Rounded(fractions.green), Rounded(fractions.blue)};
}

} // namespace lumivik
