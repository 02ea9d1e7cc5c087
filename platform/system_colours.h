#pragma once

#include "colour/packed_colour.h"

namespace lumivik {

// The current colour of desktop element 0 (scroll bar) to 24 (tool tip background) as a plain
// packed colour, read afresh on every call. Indices outside 0..24 give black.
class SystemColours {
public:
    virtual ~SystemColours() = default;
    virtual PackedColour GetSysColor(int index) = 0;
};

} // namespace lumivik
