#include "game/model/random_source.h"

#include <chrono>

namespace game {

ClockSeededRandom::ClockSeededRandom() { reseed(); }

ClockSeededRandom::ClockSeededRandom(std::uint32_t seed) : engine_(seed) {}

void ClockSeededRandom::reseed()
{
    const auto fine = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const auto wall = static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    // The counter keeps two re-seeds within one clock tick from repeating a sequence.
    ++reseedCount_;
    std::seed_seq seeds{static_cast<std::uint32_t>(fine), static_cast<std::uint32_t>(fine >> 32),
                        static_cast<std::uint32_t>(wall), static_cast<std::uint32_t>(wall >> 32),
                        reseedCount_};
    engine_.seed(seeds);
}

double ClockSeededRandom::next()
{
    // Some standard libraries can round a draw up to exactly 1; draw again then.
    double u = uniform_(engine_);
    while (u >= 1.0)
        u = uniform_(engine_);
    return u;
}

RandomSource ClockSeededRandom::source()
{
    return [this] { return next(); };
}

}  // namespace game
