// The one shared, seedable random generator behind every draw in the game,
// so that a seed makes a whole session reproducible.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/TwisterEngine.h"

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
    static TwisterEngine& Engine();

    // The generator's whole state as text, so that a saved game goes on
    // with the same draws after a restart.
    static std::string State();
    // Restores a State() text; false (the generator untouched) when the
    // text is not one.
    static bool SetState(std::string_view state);
    // The generator a State() text describes, or none.
    static std::optional<TwisterEngine> ParseState(std::string_view state);
};

}  // namespace pf
