#pragma once

namespace lumivik {

// The program's one pseudo-random generator: uniform single-precision draws in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Folds the time of day, in seconds since midnight, into the generator's state.
    virtual void Seed(float secondsSinceMidnight) = 0;
    // The next draw, never 1.
    virtual float Next() = 0;
};

} // namespace lumivik
