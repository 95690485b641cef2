// The cell and piece templates of the game scene, drawn with the gem art.
//
// Cell ("CubeBlock", 72 x 72): the root's image is the empty cell (a piece
// puts its gem there instead); children, in drawing order, "icon" (the gem),
// "cover" (the dark overlay) and "anim" (the clearing animation, larger than
// the cell), all hidden. Piece ("CubeBinder"): a root whose transparent
// image takes the touches over its whole rectangle; its cells are added by
// CubeBinder::CreateBinder.
//
// The sprites are looked up once, here; the registry need not outlive this.
#pragma once

#include "platform/scene/Prefab.h"
#include "platform/ui/Sprite.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class GameTemplates {
  public:
    explicit GameTemplates(pf::SpriteRegistry& sprites);

    const pf::Prefab& Cell() const { return cubeBlock_; }
    const pf::Prefab& Piece() const { return cubeBinder_; }

    // Frames per second of the clearing animation.
    static constexpr float kClearFps = 20;

  private:
    pf::Prefab cubeBlock_;
    pf::Prefab cubeBinder_;
};

}  // namespace gg
