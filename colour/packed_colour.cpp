#include "colour/packed_colour.h"

#include <cstdint>
#include <limits>

#include "colour/errors.h"

namespace lumivik {

namespace {

// One byte of the split. C++ division truncates toward zero and the remainder takes the sign of
// the dividend, so a negative colour leaves a negative remainder as soon as its low bits are not
// all zero; that remainder is no channel.
int TakeByte(std::int32_t& value, const char* channelName) {
    const std::int32_t remainder = value % 256;
    if (remainder < 0) {
        throw RuntimeError(ErrorKind::Overflow,
                           std::string("negative colour has no ") + channelName + " channel");
    }
    value /= 256;
    return remainder;
}

} // namespace

Channels SplitChannels(PackedColour colour) {
    std::int32_t value = colour;
    Channels channels;
    channels.red = TakeByte(value, "red");
    channels.green = TakeByte(value, "green");
    // What is left above the blue byte (the top byte) is dropped.
    channels.blue = TakeByte(value, "blue");
    return channels;
}

PackedColour Compose(int red, int green, int blue) {
    // Worked out wide so that channels far outside 0..255 raise an error instead of wrapping.
    const std::int64_t packed =
        std::int64_t{red} + 256 * std::int64_t{green} + 65536 * std::int64_t{blue};
    if (packed < std::numeric_limits<std::int32_t>::min() ||
        packed > std::numeric_limits<std::int32_t>::max()) {
        throw RuntimeError(ErrorKind::Overflow, "composed colour does not fit 32 bits");
    }
    return static_cast<PackedColour>(packed);
}

bool IsSystemColour(PackedColour colour) {
    return (static_cast<std::uint32_t>(colour) & 0xFFFFFF00u) == 0x80000000u;
}

} // namespace lumivik
