#include "game/core/CellGridHint.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace gg {

void CellGridHint::SetGrid(pf::Vec2 first, pf::Vec2 step, int columns, int rows) {
    first_ = first;
    step_ = step;
    columns_ = columns;
    rows_ = rows;
}

int CellGridHint::ChildAt(pf::Vec2 local) const {
    // Anything but the whole grid (cells still being added) is walked as usual.
    if (columns_ == 0 || GetNode()->ChildCount() != columns_ * rows_) return kEveryChild;
    const long x = std::lround((local.x - first_.x) / step_.x);
    const long y = std::lround((local.y - first_.y) / step_.y);
    if (x < 0 || x >= columns_ || y < 0 || y >= rows_) return kNoChild;
    return int(x) * rows_ + int(y);
}

}  // namespace gg
