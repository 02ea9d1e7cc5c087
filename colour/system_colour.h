#pragma once

#include <functional>

#include "colour/packed_colour.h"

namespace lumivik {

constexpr int SystemColourCount = 25; // indices 0 (scroll bar) to 24 (tool tip background)

// The system colour constant of the lowest desktop element 0..24 whose current colour equals the
// colour, or -1. Negative colours pass through unchanged without any lookup.
PackedColour SysColorConstant(PackedColour colour,
                              const std::function<PackedColour(int index)>& getSysColor);

} // namespace lumivik
