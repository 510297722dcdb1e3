#pragma once
// The uniform random source of the standard library as the programs use it: numbers in [0, 1),
// from an engine that is never seeded, so every run draws the same sequence.

#include <cstdint>
#include <functional>
#include <random>

namespace shell {

using RandomSource = std::function<double()>;

// 53 random bits scaled into [0, 1): unlike generate_canonical, never rounds up to 1.
inline RandomSource unseededRandom()
{
    return [engine = std::mt19937_64{}]() mutable {
        return static_cast<double>(engine() >> 11) * 0x1.0p-53;
    };
}

} // namespace shell
