// The 64-bit Mersenne Twister of the C++ standard library (std::mt19937_64): the same numbers
// from the same seed, and as text the same as the GNU library's stream operators write (each
// state word, then the position in them). It is written out here rather than taken from
// <random> for that text: a kept game carries the generator's state after every deal, and the
// stream wrote those 313 numbers one at a time through the locale, which cost more than the
// rest of saving the game. The words in reach, they are written with to_chars.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

class TwisterEngine {
  public:
    using result_type = std::uint64_t;
    static constexpr std::size_t kWords = 312;
    static constexpr result_type kDefaultSeed = 5489u;

    TwisterEngine() { Seed(kDefaultSeed); }
    explicit TwisterEngine(result_type seed) { Seed(seed); }

    void Seed(result_type seed);
    result_type operator()();
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type(0); }

    // "w0 w1 ... w311 p": the words, then how many of them were used.
    std::string Text() const;
    // The words part of Text(), the space after the last included; the words change only
    // once every 312 numbers, so a caller may keep it while SameWords holds.
    std::string WordsText() const;
    std::size_t Position() const { return next_; }
    bool SameWords(const TwisterEngine& other) const { return words_ == other.words_; }
    // Reads a Text(), or the 312 words alone, the oldest first, as other standard libraries
    // write them; none for anything else (a word or position out of range included).
    static std::optional<TwisterEngine> FromText(std::string_view text);

    bool operator==(const TwisterEngine& other) const = default;

  private:
    // Makes the next 312 words from the last.
    void Twist();

    std::array<result_type, kWords> words_{};
    std::size_t next_ = kWords;
};

}  // namespace pf
