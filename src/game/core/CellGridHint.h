// Tells the event system which board cell lies under a point by arithmetic:
// the board layer holds its cells in a fixed grid, added column by column,
// no larger than the stride and never moved, scaled or turned, so only the
// cell nearest the point can take it. Without this every pointer move
// would test all 81 cells.
#pragma once

#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/ui/IChildRaycastHint.h"

namespace gg {

class CellGridHint : public pf::Component, public pf::IChildRaycastHint {
  public:
    // `first` is the centre of child 0 in the layer's space; `step.x` the
    // step to the next column, `step.y` to the next row; child x * rows + y
    // is the cell in column x, row y.
    void SetGrid(pf::Vec2 first, pf::Vec2 step, int columns, int rows);

    int ChildAt(pf::Vec2 local) const override;

  private:
    pf::Vec2 first_;
    pf::Vec2 step_{1, -1};
    int columns_ = 0;
    int rows_ = 0;
};

}  // namespace gg
