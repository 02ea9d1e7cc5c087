#include "platform/standard/mersenne_twister_source.h"

#include <bit>
#include <cstdint>

namespace lumivik {

// The time's bits are mixed with a draw of the old state: two clicks within the float's
// resolution of the time (several milliseconds late in the day) still give different colours.
void MersenneTwisterSource::Seed(float secondsSinceMidnight) {
    std::seed_seq sequence{std::bit_cast<std::uint32_t>(secondsSinceMidnight),
                           static_cast<std::uint32_t>(engine_())};
    engine_.seed(sequence);
}

// 24 random bits scaled by 2^-24: every value is exact in a float and the largest is
// 1 - 2^-24, so the draw never rounds up to 1 (std::generate_canonical may).
float MersenneTwisterSource::Next() {
    constexpr float Scale = 1.0f / 16777216.0f;
    return static_cast<float>(engine_() >> 8) * Scale;
}

} // namespace lumivik
