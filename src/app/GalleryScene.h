// The default content until the game's scene exists: every sprite of the
// manifest on a grid, a few of them drawn the special ways (filled, radial,
// grey, additive, rotated, sliced), and a Chinese text label with colour tags and an
// outline. A first screenshot and a quick check of the renderer.
#pragma once

#include <string>
#include <vector>

namespace pf {
class Node;
class Runtime;
class SpriteRegistry;
}  // namespace pf

namespace app {

class GalleryScene {
  public:
    static constexpr const char* kTitle = "宝石方块 <color=#FFD24A>图集</color>";

    static void Build(pf::Runtime& rt, pf::SpriteRegistry& sprites,
                      const std::vector<std::string>& names);

  private:
    static pf::Node& MakeCanvas(pf::Runtime& rt);
    static void AddGrid(pf::Node& canvas, pf::SpriteRegistry& sprites,
                        const std::vector<std::string>& names);
    static void AddSamples(pf::Node& canvas, pf::SpriteRegistry& sprites,
                           const std::vector<std::string>& names);
    static void AddTitle(pf::Node& canvas);
};

}  // namespace app
