#pragma once

#include <string>

#include "colour/packed_colour.h"

namespace lumivik {

// A colour of a palette with its name (UTF-8), empty for none.
struct PaletteColour {
    PackedColour colour = 0;
    std::string name;
    bool operator==(const PaletteColour&) const = default;
};

} // namespace lumivik
