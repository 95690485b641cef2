// A checksum over one stored row, so that a flipped bit in a key, a type or a value is noticed
// when the row is read back instead of being taken for progress.
#pragma once

#include <cstdint>
#include <string_view>

namespace pf {

// 64-bit FNV-1a. Each byte step is a bijection of the running hash, so any change to a single
// byte always changes the result; lengths go in too, so "ab"+"c" and "a"+"bc" differ.
class RowCheck {
  public:
    RowCheck& Add(std::string_view bytes);
    RowCheck& Add(std::int64_t number);
    // As SQLite keeps an INTEGER column: the same 64 bits, signed.
    std::int64_t Value() const { return static_cast<std::int64_t>(hash_); }

  private:
    void AddByte(unsigned char byte);

    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace pf
