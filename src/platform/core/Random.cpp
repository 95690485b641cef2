#include "platform/core/Random.h"

#include <random>

namespace pf {

TwisterEngine& Random::Engine() {
    static TwisterEngine engine{std::random_device{}()};
    return engine;
}

void Random::Seed(std::uint64_t seed) {
    Engine().Seed(seed);
}

float Random::Value() {
    // 2^24 + 1 equally likely steps so that both 0 and 1 can come out.
    constexpr std::uint64_t steps = (1u << 24);
    std::uint64_t n = Engine()() % (steps + 1);
    return float(double(n) / double(steps));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::RangeInt(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(Engine());
}

std::string Random::State() {
    // A game is kept after every move, and a deal moves the generator's position only: its
    // words change once every 312 numbers, so their text is written again only then.
    static TwisterEngine written;
    static std::string words;
    const TwisterEngine& engine = Engine();
    if (words.empty() || !engine.SameWords(written)) {
        words = engine.WordsText();
        written = engine;
    }
    return words + std::to_string(engine.Position());
}

std::optional<TwisterEngine> Random::ParseState(std::string_view state) {
    return TwisterEngine::FromText(state);
}

bool Random::SetState(std::string_view state) {
    std::optional<TwisterEngine> parsed = ParseState(state);
    if (!parsed) return false;
    Engine() = *parsed;
    return true;
}

}  // namespace pf
