#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace game {

// One draw u with 0 <= u < 1 per call. The deck draws only through this, so
// the model stays free of any toolkit and tests can script every draw.
using RandomSource = std::function<double()>;

// The program's generator: a Mersenne Twister the game window re-seeds from
// the clock each time it becomes active.
class ClockSeededRandom {
public:
    ClockSeededRandom();                        // seeded from the clock
    explicit ClockSeededRandom(std::uint32_t seed);  // fixed seed: reproducible runs in tests

    void reseed();   // fresh seed from the clock
    double next();   // 0 <= u < 1

    // A source drawing from this generator; it must not outlive the generator.
    RandomSource source();

private:
    std::mt19937 engine_;
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
    std::uint32_t reseedCount_ = 0;
};

}  // namespace game
