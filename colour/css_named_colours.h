#pragma once

#include <optional>
#include <string_view>

#include "colour/packed_colour.h"

namespace lumivik {

// The colour a CSS keyword names (CSS Color 4's 148 named colours, in any letter case);
// nothing for another word, "transparent" among them.
std::optional<PackedColour> ReadCssColourName(std::string_view name);

// The keyword that names exactly this colour, in lower case; of a pair that name one colour
// (aqua and cyan, gray and grey) the first in alphabetical order. Empty for a colour without one.
std::string_view CssColourName(PackedColour colour);

} // namespace lumivik
