#pragma once

#include <string>

#include "colour/packed_colour.h"

namespace lumivik {

// CSS's "hsl(H, S%, L%)" (the comma form) and "oklch(L% C H)" of a plain colour, each number
// with the fewest decimals that still read back as the same colour; a grey has hue 0 (and
// OKLCH's chroma 0).
std::string HslText(Channels channels);
std::string OklchText(Channels channels);

} // namespace lumivik
