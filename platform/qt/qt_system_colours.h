#pragma once

#include "platform/system_colours.h"

namespace lumivik {

// Desktop elements mapped onto the application palette, which follows the desktop theme.
class QtSystemColours : public SystemColours {
public:
    PackedColour GetSysColor(int index) override;
};

} // namespace lumivik
