// Where a texture is fully opaque, in blocks of 8 x 8 texels: enough to
// tell that a sprite (or the middle of a sliced one) drawn at full alpha
// hides everything under it, for a few bytes per texture.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace pf {

class OpaqueBlocks {
  public:
    static constexpr int kBlock = 8;

    OpaqueBlocks() = default;
    // From an RGBA32 surface.
    explicit OpaqueBlocks(const SDL_Surface& surface);

    // Every texel of the rectangle (texel coordinates, y down; clipped to
    // the texture) has full alpha; false for an empty rectangle.
    bool Covers(int x, int y, int w, int h) const;

  private:
    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    std::vector<std::uint8_t> opaque_;  // one per block, row by row
};

}  // namespace pf
