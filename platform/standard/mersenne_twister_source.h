#pragma once

#include <random>

#include "platform/random_source.h"

namespace lumivik {

// The standard 32-bit Mersenne Twister; it needs no desktop at all.
class MersenneTwisterSource : public RandomSource {
public:
    void Seed(float secondsSinceMidnight) override;
    float Next() override;

private:
    std::mt19937 engine_;
};

} // namespace lumivik
