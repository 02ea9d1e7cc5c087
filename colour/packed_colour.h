#pragma once

#include <cstdint>

namespace lumivik {

// A colour as the window stores it: 0x00BBGGRR for plain colours (red in the lowest byte);
// 0x800000nn, negative as a signed value, for the current colour of desktop element nn.
using PackedColour = std::int32_t;

constexpr PackedColour WhiteColour = 0xFFFFFF;

struct Channels {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Channels&) const = default;
};

// Splits a packed colour into its bytes. A negative colour raises an overflow error at its
// first negative remainder; only the negative multiples of 16777216 pass, as black.
Channels SplitChannels(PackedColour colour);

// The three low bytes of a packed colour, whatever its high byte; never fails.
constexpr Channels ChannelBytes(PackedColour colour) {
    const auto bits = static_cast<std::uint32_t>(colour);
    return {static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
            static_cast<int>((bits >> 16) & 0xFF)};
}

// red + 256 * green + 65536 * blue, for channels 0 to 255.
PackedColour Compose(int red, int green, int blue);
inline PackedColour Compose(Channels c) {
    return Compose(c.red, c.green, c.blue);
}

// True for 0x80000000 + i: a value standing for a desktop element's colour.
bool IsSystemColour(PackedColour colour);

} // namespace lumivik
