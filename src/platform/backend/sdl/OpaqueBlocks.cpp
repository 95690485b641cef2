/*
 * Scans a surface's alpha once into a grid of block flags, which Covers then consults without
 * touching the pixels again.
 */
#include "platform/backend/sdl/OpaqueBlocks.h"

#include <SDL_surface.h>

#include <algorithm>

namespace pf {

// Sizes round up so that a partial block at the edge gets a flag too: 20 texels across make (20 +
// 7) / 8 = 3 columns.
OpaqueBlocks::OpaqueBlocks(const SDL_Surface& surface)
    : width_(surface.w),
      height_(surface.h),
      columns_((surface.w + kBlock - 1) / kBlock),
      opaque_(size_t(columns_) * size_t((surface.h + kBlock - 1) / kBlock), 1) {
    for (int y = 0; y < height_; ++y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < width_; ++x) {
            // RGBA32 keeps alpha in the fourth byte of every pixel.
            if (row[x * 4 + 3] != 255) opaque_[size_t(y / kBlock * columns_ + x / kBlock)] = 0;
        }
    }
}

bool OpaqueBlocks::Covers(int x, int y, int w, int h) const {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    if (x0 >= x1 || y0 >= y1) return false;
    // A see-through texel in a touched block but outside the rectangle also gives false, which
    // errs towards drawing what lies beneath.
    for (int by = y0 / kBlock; by <= (y1 - 1) / kBlock; ++by) {
        for (int bx = x0 / kBlock; bx <= (x1 - 1) / kBlock; ++bx) {
            if (opaque_[size_t(by * columns_ + bx)] == 0) return false;
        }
    }
    return true;
}

}  // namespace pf
