#pragma once

#include "platform/system_colours.h"

namespace lumivik {

// The desktop's own colours, from GetSysColor: what the user sees for each element now.
class Win32SystemColours : public SystemColours {
public:
    PackedColour GetSysColor(int index) override;
};

} // namespace lumivik
