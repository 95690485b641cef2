// The shape catalogue: each CubeType to its matrix of rows (row 0 on top,
// element 0 on the left). Element [0][0] is the anchor; it may be empty.
#pragma once

#include <map>
#include <vector>

#include "game/core/CubeType.h"

namespace gg {

using ShapeMatrix = std::vector<std::vector<int>>;

class CubeTypeData {
  public:
    static const std::map<CubeType, ShapeMatrix> Model;
    static const ShapeMatrix& Shape(CubeType type) { return Model.at(type); }
};

}  // namespace gg
