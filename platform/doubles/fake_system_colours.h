#pragma once

#include <array>
#include <vector>

#include "platform/system_colours.h"

namespace lumivik {

// A desktop palette the test sets, with a log of the indices read.
class FakeSystemColours : public SystemColours {
public:
    FakeSystemColours() { colours.fill(0x00C0FFEE); }
    PackedColour GetSysColor(int index) override {
        reads.push_back(index);
        if (index < 0 || index >= static_cast<int>(colours.size()))
            return 0;
        return colours[static_cast<std::size_t>(index)];
    }
    std::array<PackedColour, 25> colours{};
    std::vector<int> reads;
};

} // namespace lumivik
