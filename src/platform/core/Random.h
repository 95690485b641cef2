// The one shared, seedable random generator behind every draw in the game,
// so that a seed makes a whole session reproducible.
#pragma once

#include <cstdint>
#include <random>

namespace pf {

class Random {
  public:
    static void Seed(std::uint64_t seed);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform in [min, max].
    static float Range(float min, float max);
    // Uniform integer in [min, maxExclusive).
    static int RangeInt(int min, int maxExclusive);
    static std::mt19937_64& Engine();
};

}  // namespace pf
