// The colours of a selectable's tint transition, one per state, with the
// conventional defaults.
#pragma once

#include "platform/core/Color.h"

namespace pf {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds of unscaled time

    constexpr bool operator==(const ColorBlock&) const = default;
};

}  // namespace pf
