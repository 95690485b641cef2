// One tutorial step: the board pattern laid out for it, the one piece dealt,
// and the cell the piece's anchor must land on for the drop to count.
#pragma once

#include <utility>

#include "game/core/CubeType.h"
#include "game/core/CubeTypeData.h"
#include "game/core/GridIndex.h"

namespace gg {

class HelpItemData {
  public:
    HelpItemData(ShapeMatrix table, CubeType drag, GridIndex succeedV2)
        : table(std::move(table)), drag(drag), succeedV2(succeedV2) {}

    // Row r is board row r from the top, entry c board column c from the
    // left; 1 is a filled cell. Short rows and missing rows are empty.
    ShapeMatrix table;
    CubeType drag;
    // (column, row) of the cell under the piece's anchor.
    GridIndex succeedV2;
};

}  // namespace gg
