#pragma once

#include <string>

#include "colour/packed_colour.h"

namespace lumivik {

// WCAG 2's relative luminance: 0 for black, 1 for white.
double RelativeLuminance(Channels channels);

// WCAG 2's contrast ratio of two plain colours, 1 to 21, the same either way round.
double ContrastRatio(PackedColour first, PackedColour second);

// "4.47:1": the ratio with two decimals, cut rather than rounded, so that a ratio shown as at
// least a threshold with two decimals (3, 4.5, 7) is at least that threshold.
std::string ContrastRatioText(double ratio);

} // namespace lumivik
