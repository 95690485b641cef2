// Wires the resource holder to the art and sounds of assets/: the templates,
// the gems, the line highlight, the clearing frames and the clips.
//
// Call it before the holder's node becomes active: the frame map is built
// when the holder is created.
#pragma once

namespace pf {
class AudioMixer;
class Canvas;
class SpriteRegistry;
}  // namespace pf

namespace gg {

class GameTemplates;
class ResVantor;

class GameResources {
  public:
    static constexpr int kMatchAudios = 6;
    static constexpr int kMatchVoices = 3;

    static void Wire(ResVantor& res, const GameTemplates& templates, pf::Canvas* canvas,
                     pf::SpriteRegistry& sprites, pf::AudioMixer& mixer);

  private:
    static void WireSprites(ResVantor& res, pf::SpriteRegistry& sprites);
    static void WireClips(ResVantor& res, pf::AudioMixer& mixer);
};

}  // namespace gg
