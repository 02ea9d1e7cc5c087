#include "platform/win32/win32_system_colours.h"

#include <windows.h>

namespace lumivik {

namespace {

// COLOR_SCROLLBAR to COLOR_INFOBK; the indices above are newer elements, not asked for.
constexpr int LastElement = COLOR_INFOBK;

} // namespace

PackedColour Win32SystemColours::GetSysColor(int index) {
    if (index < 0 || index > LastElement)
        return 0;
    return static_cast<PackedColour>(::GetSysColor(index) & 0xFFFFFF);
}

} // namespace lumivik
