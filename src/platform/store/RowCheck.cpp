/*
 * Feeds numbers and texts byte by byte into one running hash.
 */
#include "platform/store/RowCheck.h"

namespace pf {

void RowCheck::AddByte(unsigned char byte) {
    hash_ ^= byte;
    hash_ *= 0x100000001b3ull;
}

RowCheck& RowCheck::Add(std::int64_t number) {
    auto bits = static_cast<std::uint64_t>(number);
    // Shifting takes the lowest byte first whatever the machine's byte order, so stored checksums
    // stay comparable.
    for (int shift = 0; shift < 64; shift += 8) AddByte(static_cast<unsigned char>(bits >> shift));
    return *this;
}

RowCheck& RowCheck::Add(std::string_view bytes) {
    Add(static_cast<std::int64_t>(bytes.size()));
    for (char c : bytes) AddByte(static_cast<unsigned char>(c));
    return *this;
}

}  // namespace pf
