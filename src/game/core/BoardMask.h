// The board's occupancy as bits, one per cell, bit y * 9 + x (a screen row
// is nine neighbouring bits), with a second set naming the cells that exist
// (none before the board made its cells). The board keeps it in step with
// its cells' gem icons, so the fit tests and the line test read bits
// instead of asking 81 nodes.
#pragma once

#include "game/core/ShapeMask.h"

namespace gg {

class BoardMask {
  public:
    using Bits = ShapeMask::Bits;
    static constexpr int kSide = ShapeMask::kSide;

    void SetExists(int x, int y, bool exists) { Put(exists_, x, y, exists); }
    void SetOccupied(int x, int y, bool occupied) { Put(occupied_, x, y, occupied); }
    // A cell that exists and is empty; false off the board.
    bool IsFree(int x, int y) const;
    // Whether the shape fits with its anchor on (x, y).
    bool Fits(const ShapeMask& shape, int x, int y) const;
    // Whether it fits at any anchor: every anchor that keeps the shape on
    // the board at once, one shift per cell of the shape.
    bool FitsAnywhere(const ShapeMask& shape) const;
    // The nine cells with this first index (a vertical line) all occupied.
    bool FullX(int x) const;
    // The nine cells with this second index (a horizontal line).
    bool FullY(int y) const;
    bool Empty() const { return exists_ == 0; }

  private:
    static Bits Bit(int x, int y) { return Bits(1) << (y * kSide + x); }
    static void Put(Bits& bits, int x, int y, bool on);
    Bits Free() const { return exists_ & ~occupied_; }

    Bits exists_ = 0;
    Bits occupied_ = 0;
};

}  // namespace gg
