#include "platform/core/Random.h"

#include <array>
#include <charconv>
#include <cstring>
#include <sstream>
#include <type_traits>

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

constexpr size_t kWords = std::mt19937_64::state_size;

// The same text made with to_chars from the engine's bytes, ten times faster than the stream;
// it assumes the library's layout (the words, then the position), which QuickStateWorks
// checks once against the stream before it is trusted.
std::string QuickState(const std::mt19937_64& engine) {
    static_assert(std::is_trivially_copyable_v<std::mt19937_64>);
    std::array<std::uint64_t, kWords> words{};
    std::size_t position = 0;
    std::memcpy(words.data(), &engine, sizeof(words));
    std::memcpy(&position, reinterpret_cast<const char*>(&engine) + sizeof(words),
                sizeof(position));
    std::string text;
    text.reserve((kWords + 1) * 21);
    char digits[24];
    for (std::uint64_t word : words) {
        text.append(digits, std::to_chars(digits, digits + sizeof(digits), word).ptr);
        text += ' ';
    }
    text.append(digits, std::to_chars(digits, digits + sizeof(digits), position).ptr);
    return text;
}

bool QuickStateWorks() {
    if constexpr (sizeof(std::mt19937_64) < sizeof(std::uint64_t) * kWords + sizeof(std::size_t)) {
        return false;
    } else {
        // A state part-way through its words, whatever the game's seed.
        std::mt19937_64 probe(20240601);
        probe.discard(kWords + 17);
        return QuickState(probe) == StreamedState(probe);
    }
}

}  // namespace

std::string Random::State() {
    // A game is kept after every move, but the generator moves only when pieces are dealt:
    // the text of the state last written is reused while the state is the same.
    static const bool quick = QuickStateWorks();
    static std::mt19937_64 written;
    static std::string text;
    if (text.empty() || Engine() != written) {
        text = quick ? QuickState(Engine()) : StreamedState(Engine());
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
