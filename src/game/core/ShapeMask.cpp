#include "game/core/ShapeMask.h"

#include <algorithm>

#include "game/core/Config.h"

namespace gg {

ShapeMask ShapeMask::FromMatrix(const ShapeMatrix& matrix) {
    ShapeMask shape;
    shape.height = int(matrix.size());
    for (int i = 0; i < int(matrix.size()); ++i) {
        shape.width = std::max(shape.width, int(matrix[i].size()));
        for (int j = 0; j < int(matrix[i].size()); ++j) {
            if (matrix[i][j] == 0 || shape.cellCount == kMaxCells) continue;
            int offset = i * kSide + j;
            shape.cells |= Bits(1) << offset;
            shape.offsets[size_t(shape.cellCount++)] = offset;
        }
    }
    for (int y = 0; y + shape.height <= kSide; ++y) {
        for (int x = 0; x + shape.width <= kSide; ++x) shape.anchors |= Bits(1) << (y * kSide + x);
    }
    return shape;
}

const ShapeMask& ShapeMask::Of(CubeType type) {
    static const std::array<ShapeMask, Config::CUBE_TYPE_SIZE> catalogue = [] {
        std::array<ShapeMask, Config::CUBE_TYPE_SIZE> all;
        for (int t = 0; t < Config::CUBE_TYPE_SIZE; ++t)
            all[size_t(t)] = FromMatrix(CubeTypeData::Shape(CubeType(t)));
        return all;
    }();
    return catalogue[size_t(type)];
}

}  // namespace gg
