#pragma once

#include "colour/packed_colour.h"
#include "colour/system_colour.h"

namespace lumivik {

// The current colour of desktop element 0 (scroll bar) to 24 (tool tip background) as a plain
// packed colour, read afresh on every call. Indices outside 0..24 give black.
class SystemColours {
public:
    virtual ~SystemColours() = default;
    virtual PackedColour GetSysColor(int index) = 0;
};

// The system colour constant of the lowest desktop element whose current colour is the colour,
// or -1, with the desktop's colours read as they are now.
inline PackedColour SysColorConstant(PackedColour colour, SystemColours& colours) {
    return SysColorConstant(colour, [&colours](int index) { return colours.GetSysColor(index); });
}

} // namespace lumivik
