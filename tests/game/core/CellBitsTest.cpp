// The two-word bits that 32-bit ARM builds use for the board's masks give,
// for every operation the masks use, what an unsigned 128-bit integer gives.
#include <gtest/gtest.h>

#include <random>

#include "game/core/CellBits.h"

namespace gg {
namespace {

#ifdef __SIZEOF_INT128__
__extension__ using Wide = unsigned __int128;

CellBits FromWide(Wide wide) {
    return (CellBits(std::uint64_t(wide >> 64)) << 64) | CellBits(std::uint64_t(wide));
}

void ExpectSame(CellBits bits, Wide wide, const char* what) {
    EXPECT_EQ(bits.High(), std::uint64_t(wide >> 64)) << what;
    EXPECT_EQ(bits.Low(), std::uint64_t(wide)) << what;
}

TEST(CellBitsTest, EveryOperationGivesWhatA128BitIntegerGives) {
    std::mt19937_64 random(81);
    for (int round = 0; round < 2000; ++round) {
        Wide a = (Wide(random()) << 64) | random();
        Wide b = (Wide(random()) << 64) | random();
        // Sparse values too, as board masks are.
        if (round % 3 == 0) a &= (Wide(random()) << 64) | random();
        CellBits x = FromWide(a);
        CellBits y = FromWide(b);
        ExpectSame(x, a, "round trip");
        for (int shift : {0, 1, 8, 9, 40, 63, 64, 65, 80, 127}) {
            ExpectSame(x << shift, a << shift, "<<");
            ExpectSame(x >> shift, a >> shift, ">>");
        }
        ExpectSame(x & y, a & b, "&");
        ExpectSame(x | y, a | b, "|");
        ExpectSame(~x, ~a, "~");
        CellBits z = x;
        ExpectSame(z &= y, a & b, "&=");
        z = x;
        ExpectSame(z |= y, a | b, "|=");
        EXPECT_EQ(x == y, a == b);
        EXPECT_EQ(x != 0, a != 0);
    }
    EXPECT_EQ(CellBits(0), CellBits());
    EXPECT_NE(CellBits(1) << 100, CellBits(0));
    EXPECT_EQ((CellBits(1) << 100) >> 100, CellBits(1));
    EXPECT_EQ(CellBits(1) << 128, CellBits(0));
}
#endif

}  // namespace
}  // namespace gg
