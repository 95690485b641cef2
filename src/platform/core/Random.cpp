#include "platform/core/Random.h"

#include <sstream>

namespace pf {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

void Random::Seed(std::uint64_t seed) {
    Engine().seed(seed);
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

namespace {

// The text the standard library's operator<< writes for the engine: each state word, then
// the position in them, in decimal, separated by single spaces.
std::string StreamedState(const std::mt19937_64& engine) {
    std::ostringstream out;
    out << engine;
    return out.str();
}

}  // namespace

std::string Random::State() {
    // A game is kept after every move, but the generator moves only when pieces are dealt:
    // the text of the state last written is reused while the state is the same.
    static std::mt19937_64 written;
    static std::string text;
    if (text.empty() || Engine() != written) {
        text = StreamedState(Engine());
        written = Engine();
    }
    return text;
}

std::optional<std::mt19937_64> Random::ParseState(std::string_view state) {
    std::istringstream in{std::string(state)};
    std::mt19937_64 parsed;
    in >> parsed;
    if (in.fail()) return std::nullopt;
    // Anything after the state means the text was something else.
    in >> std::ws;
    if (!in.eof()) return std::nullopt;
    return parsed;
}

bool Random::SetState(std::string_view state) {
    std::optional<std::mt19937_64> parsed = ParseState(state);
    if (!parsed) return false;
    Engine() = *parsed;
    return true;
}

}  // namespace pf
