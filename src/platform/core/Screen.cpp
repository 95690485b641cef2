/*
 * Keeps the window at least one pixel in each direction and derives the safe area on demand, so a
 * resize or new insets show in the next SafeArea call.
 */
#include "platform/core/Screen.h"

#include <algorithm>

namespace pf {

void Screen::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

Rect Screen::SafeArea() const {
    return {insetLeft_, insetBottom_, float(width_) - insetLeft_ - insetRight_,
            float(height_) - insetBottom_ - insetTop_};
}

void Screen::SetSafeAreaInsets(float left, float bottom, float right, float top) {
    insetLeft_ = left;
    insetBottom_ = bottom;
    insetRight_ = right;
    insetTop_ = top;
}

}  // namespace pf
