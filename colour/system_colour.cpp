#include "colour/system_colour.h"

#include <cstdint>

namespace lumivik {

PackedColour SysColorConstant(PackedColour colour,
                              const std::function<PackedColour(int index)>& getSysColor) {
    // Negative values are system constants already (or the invalid colour -1); reading the desktop
    // for them would be wasted and could only give a wrong match.
    if (colour < 0) {
        return colour;
    }
    if (!getSysColor) {
        return -1; // no desktop colours to match against
    }
    // Read afresh on every lookup: the user may have changed the colour scheme since the last one.
    for (int index = 0; index < SystemColourCount; ++index) {
        if (getSysColor(index) == colour) {
            return static_cast<PackedColour>(0x80000000u + static_cast<std::uint32_t>(index));
        }
    }
    return -1;
}

} // namespace lumivik
