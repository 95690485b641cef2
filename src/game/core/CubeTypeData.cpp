/*
 * Fills the fixed shape table that placement and dealing look up by type.
 */
#include "game/core/CubeTypeData.h"

namespace gg {

// A type without an entry here makes Shape() throw std::out_of_range. TYPE_09 has an empty anchor:
// its [0][0] is 0.
const std::map<CubeType, ShapeMatrix> CubeTypeData::Model{
    {CubeType::TYPE_01, {{1}}},
    {CubeType::TYPE_02, {{1, 1}}},
    {CubeType::TYPE_03, {{1, 1, 1}}},
    {CubeType::TYPE_04, {{1, 1, 1, 1}}},
    {CubeType::TYPE_05, {{1, 1, 1, 1, 1}}},
    {CubeType::TYPE_06, {{1, 1}, {1, 0}}},
    {CubeType::TYPE_07, {{1, 1, 1}, {0, 0, 1}, {0, 0, 1}}},
    {CubeType::TYPE_08, {{1, 0, 0}, {1, 1, 1}}},
    {CubeType::TYPE_09, {{0, 1, 0}, {1, 1, 1}}},
    {CubeType::TYPE_10, {{1, 1}, {1, 1}}},
    {CubeType::TYPE_11, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}},
    {CubeType::TYPE_12, {{1}, {1}}},
    {CubeType::TYPE_13, {{1}, {1}, {1}}},
    {CubeType::TYPE_14, {{1}, {1}, {1}, {1}}},
    {CubeType::TYPE_15, {{1}, {1}, {1}, {1}, {1}}},
};

}  // namespace gg
