// 128 bits as two 64-bit words, for compilers without a 128-bit integer
// (32-bit ARM phones): the few operations the board's masks use, with the
// meaning they have on an unsigned 128-bit integer.
#pragma once

#include <cstdint>

namespace gg {

class CellBits {
  public:
    constexpr CellBits() = default;
    // From a number below 2^64, as an integer converts (`Bits(1)`, `= 0`).
    constexpr CellBits(std::uint64_t low) : low_(low) {}

    friend constexpr bool operator==(const CellBits&, const CellBits&) = default;

    friend constexpr CellBits operator<<(CellBits bits, int shift) {
        if (shift <= 0) return bits;
        if (shift >= 128) return {};
        if (shift >= 64) return {bits.low_ << (shift - 64), 0};
        return {(bits.high_ << shift) | (bits.low_ >> (64 - shift)), bits.low_ << shift};
    }
    friend constexpr CellBits operator>>(CellBits bits, int shift) {
        if (shift <= 0) return bits;
        if (shift >= 128) return {};
        if (shift >= 64) return {0, bits.high_ >> (shift - 64)};
        return {bits.high_ >> shift, (bits.low_ >> shift) | (bits.high_ << (64 - shift))};
    }
    friend constexpr CellBits operator&(CellBits a, CellBits b) {
        return {a.high_ & b.high_, a.low_ & b.low_};
    }
    friend constexpr CellBits operator|(CellBits a, CellBits b) {
        return {a.high_ | b.high_, a.low_ | b.low_};
    }
    constexpr CellBits operator~() const { return {~high_, ~low_}; }
    constexpr CellBits& operator&=(CellBits other) { return *this = *this & other; }
    constexpr CellBits& operator|=(CellBits other) { return *this = *this | other; }

    constexpr std::uint64_t High() const { return high_; }
    constexpr std::uint64_t Low() const { return low_; }

  private:
    constexpr CellBits(std::uint64_t high, std::uint64_t low) : low_(low), high_(high) {}

    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0;
};

}  // namespace gg
