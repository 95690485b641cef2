/*
 * Answers fit and full-line questions with shifts and masks over two bit sets; a cell is free only
 * if it is in exists_ and not in occupied_. Put ignores coordinates off the board.
 */
#include "game/core/BoardMask.h"

namespace gg {
namespace {

using Bits = BoardMask::Bits;
constexpr int kSide = BoardMask::kSide;

constexpr Bits RowBits() {
    Bits bits = 0;
    for (int x = 0; x < kSide; ++x) bits |= Bits(1) << x;
    return bits;
}

constexpr Bits ColumnBits() {
    Bits bits = 0;
    for (int y = 0; y < kSide; ++y) bits |= Bits(1) << (y * kSide);
    return bits;
}

}  // namespace

void BoardMask::Put(Bits& bits, int x, int y, bool on) {
    if (x < 0 || y < 0 || x >= kSide || y >= kSide) return;
    if (on) {
        bits |= Bit(x, y);
    } else {
        bits &= ~Bit(x, y);
    }
}

bool BoardMask::IsFree(int x, int y) const {
    if (x < 0 || y < 0 || x >= kSide || y >= kSide) return false;
    return (Free() & Bit(x, y)) != 0;
}

bool BoardMask::Fits(const ShapeMask& shape, int x, int y) const {
    if (x < 0 || y < 0 || x + shape.width > kSide || y + shape.height > kSide) return false;
    // The bounds test must come first, or a shape over the right edge would wrap into the next
    // row. Anchor (2, 1) shifts by 1 * 9 + 2 = 11.
    Bits cells = shape.cells << (y * kSide + x);
    return (cells & ~Free()) == 0;
}

bool BoardMask::FitsAnywhere(const ShapeMask& shape) const {
    Bits anchors = shape.anchors;
    const Bits free = Free();
    // The shift brings each cell's free bit onto its anchor's bit: with offset 10, anchor 0
    // survives only if bit 10 is free.
    for (int i = 0; i < shape.cellCount && anchors != 0; ++i) anchors &= free >> shape.offsets[i];
    return anchors != 0;
}

bool BoardMask::FullX(int x) const {
    Bits line = ColumnBits() << x;
    return (exists_ & occupied_ & line) == line;
}

bool BoardMask::FullY(int y) const {
    Bits line = RowBits() << (y * kSide);
    return (exists_ & occupied_ & line) == line;
}

}  // namespace gg
