// A board cell by its two indices: x is the first index of the cell array
// (screen column, left to right), y the second (screen row, top to bottom).
#pragma once

#include <optional>

namespace gg {

struct GridIndex {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const GridIndex&) const = default;
};

// None means "not over the board" (or "does not fit there").
using OptGridIndex = std::optional<GridIndex>;

}  // namespace gg
