/*
 * Generates 64-bit numbers from a block of 312 words and converts that state to and from decimal
 * text. Seed fills the words and marks them as used up; the next draw then calls Twist to renew
 * them, and each draw tempers one word and advances next_. WordsText and FromText carry the
 * untempered words, so a restored engine continues with exactly the same numbers.
 */
#include "platform/core/TwisterEngine.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace pf {
namespace {

// The standard's parameters of mt19937_64.
constexpr std::size_t kShift = 156;  // m
constexpr int kLowBits = 31;         // r
constexpr TwisterEngine::result_type kTwistMask = 0xb5026f5aa96619e9ULL;
constexpr int kTemperU = 29;
constexpr TwisterEngine::result_type kTemperD = 0x5555555555555555ULL;
constexpr int kTemperS = 17;
constexpr TwisterEngine::result_type kTemperB = 0x71d67fffeda60000ULL;
constexpr int kTemperT = 37;
constexpr TwisterEngine::result_type kTemperC = 0xfff7eee000000000ULL;
constexpr int kTemperL = 43;
constexpr TwisterEngine::result_type kSeedFactor = 6364136223846793005ULL;

// The two masks split a word into its top 33 and low 31 bits.
constexpr TwisterEngine::result_type kUpper = ~TwisterEngine::result_type(0) << kLowBits;
constexpr TwisterEngine::result_type kLower = ~kUpper;

constexpr TwisterEngine::result_type Mixed(TwisterEngine::result_type high,
                                           TwisterEngine::result_type low,
                                           TwisterEngine::result_type far) {
    TwisterEngine::result_type y = (high & kUpper) | (low & kLower);
    // The twist mask goes in only when y is odd, that is, when the shift drops a 1 bit.
    return far ^ (y >> 1) ^ ((y & 1) != 0 ? kTwistMask : 0);
}

// Two decimal digits at a time, "00" to "99".
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Exactly eight digits of a number below 10^8, leading zeros included.
char* EightDigits(char* out, std::uint32_t value) {
    // Fills from the right: 1234 gives the pairs 34, 12, 00, 00 and so reads 00001234.
    for (int i = 6; i >= 0; i -= 2) {
        std::uint32_t pair = value % 100;
        value /= 100;
        out[i] = kPairs[2 * pair];
        out[i + 1] = kPairs[2 * pair + 1];
    }
    return out + 8;
}

// A word in decimal, in blocks of eight digits: what to_chars writes, in a fraction of its
// time for the state's twenty-digit words.
char* Decimal(char* out, std::uint64_t value) {
    constexpr std::uint64_t kBlock = 100000000;
    if (value < kBlock) return std::to_chars(out, out + 8, std::uint32_t(value)).ptr;
    std::uint64_t high = value / kBlock;
    auto low = std::uint32_t(value % kBlock);
    if (high < kBlock) {
        out = std::to_chars(out, out + 8, std::uint32_t(high)).ptr;
    } else {
        // The largest word, 18446744073709551615, splits into 1844, 67440737 and 09551615, so four
        // characters are enough for the first part. Only the leading part goes without zero
        // padding.
        out = std::to_chars(out, out + 4, std::uint32_t(high / kBlock)).ptr;
        out = EightDigits(out, std::uint32_t(high % kBlock));
    }
    return EightDigits(out, low);
}

// The numbers of a text, at most `most`; none when something else is in it.
std::optional<std::vector<std::uint64_t>> Numbers(std::string_view text, std::size_t most) {
    std::vector<std::uint64_t> numbers;
    const char* p = text.data();
    const char* end = p + text.size();
    while (true) {
        while (p != end && std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (p == end) return numbers;
        // Checked before parsing, so an overlong text is refused at the first item beyond the
        // limit.
        if (numbers.size() == most) return std::nullopt;
        std::uint64_t n = 0;
        auto [after, error] = std::from_chars(p, end, n);
        bool separated = after == end || std::isspace(static_cast<unsigned char>(*after));
        // A sign, a value beyond 64 bits or a number with something attached, such as 12x, makes
        // the whole text invalid.
        if (error != std::errc() || !separated) return std::nullopt;
        numbers.push_back(n);
        p = after;
    }
}

}  // namespace

void TwisterEngine::Seed(result_type seed) {
    words_[0] = seed;
    for (std::size_t i = 1; i < kWords; ++i) {
        result_type previous = words_[i - 1];
        // Unsigned arithmetic wraps modulo 2^64, which the recurrence relies on.
        words_[i] = kSeedFactor * (previous ^ (previous >> 62)) + i;
    }
    next_ = kWords;
}

void TwisterEngine::Twist() {
    // Works in place from the front: this half still reads old words 156 places ahead.
    for (std::size_t k = 0; k < kWords - kShift; ++k) {
        words_[k] = Mixed(words_[k], words_[k + 1], words_[k + kShift]);
    }
    // Here the far word wraps round to one already renewed in this pass: k = 156 reads word 0. The
    // order of the loops therefore affects the numbers.
    for (std::size_t k = kWords - kShift; k < kWords - 1; ++k) {
        words_[k] = Mixed(words_[k], words_[k + 1], words_[k + kShift - kWords]);
    }
    words_[kWords - 1] = Mixed(words_[kWords - 1], words_[0], words_[kShift - 1]);
    next_ = 0;
}

TwisterEngine::result_type TwisterEngine::operator()() {
    // Renewal waits until a number is needed, so position 312 is a valid resting state.
    if (next_ >= kWords) Twist();
    result_type z = words_[next_++];
    z ^= (z >> kTemperU) & kTemperD;
    z ^= (z << kTemperS) & kTemperB;
    z ^= (z << kTemperT) & kTemperC;
    z ^= z >> kTemperL;
    return z;
}

std::string TwisterEngine::WordsText() const {
    constexpr std::size_t kDigits = 20;
    // Room for 20 digits and a space per word, 6552 characters in all. Decimal checks no bounds,
    // so this size must hold the longest case; the excess is cut off afterwards.
    std::string text(kWords * (kDigits + 1), '\0');
    char* p = text.data();
    for (result_type word : words_) {
        p = Decimal(p, word);
        *p++ = ' ';
    }
    text.resize(std::size_t(p - text.data()));
    return text;
}

std::string TwisterEngine::Text() const {
    return WordsText() + std::to_string(next_);
}

std::optional<TwisterEngine> TwisterEngine::FromText(std::string_view text) {
    std::optional<std::vector<std::uint64_t>> numbers = Numbers(text, kWords + 1);
    if (!numbers || numbers->size() < kWords) return std::nullopt;
    TwisterEngine engine;
    for (std::size_t i = 0; i < kWords; ++i) engine.words_[i] = (*numbers)[i];
    // The words alone are the last 312 made, the oldest first: the next number needs new ones.
    engine.next_ = kWords;
    if (numbers->size() == kWords + 1) {
        // Position 312 is accepted and means that all words are used; 313 would lie outside the
        // state.
        if ((*numbers)[kWords] > kWords) return std::nullopt;
        engine.next_ = std::size_t((*numbers)[kWords]);
    }
    return engine;
}

}  // namespace pf
