// A catalogue shape as board bits (bit i * 9 + j for matrix element [i][j],
// the anchor at bit 0), made once from its matrix: the cells, the anchors
// at which the whole bounding box stays on the board, and each cell's bit
// offset for the fit-anywhere test. Shapes have a filled cell in their
// first and last row and column, so "inside the board" is the same as
// "every filled cell inside".
#pragma once

#include <array>

#include "game/core/CellBits.h"
#include "game/core/CubeType.h"
#include "game/core/CubeTypeData.h"

namespace gg {

class ShapeMask {
  public:
    // The compiler's own 128-bit integer where it has one; the same bits in
    // two words where it has not.
#ifdef __SIZEOF_INT128__
    __extension__ using Bits = unsigned __int128;
#else
    using Bits = CellBits;
#endif
    static constexpr int kSide = 9;
    static constexpr int kMaxCells = 9;

    // The catalogue's shape, built on first use.
    static const ShapeMask& Of(CubeType type);

    Bits cells = 0;
    Bits anchors = 0;
    int width = 0;
    int height = 0;
    int cellCount = 0;
    std::array<int, kMaxCells> offsets{};

  private:
    // Catalogue shapes only: at most kMaxCells cells, tight bounding box.
    static ShapeMask FromMatrix(const ShapeMatrix& matrix);
};

}  // namespace gg
