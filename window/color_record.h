#pragma once

#include <cstdint>

namespace lumivik {

// The converter's last accepted values.
struct ColorRecord {
    std::int32_t Red = 0;
    std::int32_t Green = 0;
    std::int32_t Blue = 0;
    std::int32_t LongValue = 0;
};

} // namespace lumivik
