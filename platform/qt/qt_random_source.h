/*
 * Random source whose state is a 32-bit Mersenne Twister engine held by value.
 */
#pragma once

#include "platform/random_source.h"

#include <random>

namespace lumivik {

class QtRandomSource : public RandomSource {
public:
    void Seed(float secondsSinceMidnight) override;
    float Next() override;

private:
    std::mt19937 engine_;
};

} // namespace lumivik
