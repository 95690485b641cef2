// The game's resource holder, one per scene: the cell and piece templates,
// the gem sprites, the clearing-animation frames by colour, the canvas whose
// local scale turns world units into canvas units, and the game's clips.
// Everything but the frame map is set by the scene.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/CellPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace pf {
class Canvas;
class Prefab;
}  // namespace pf

namespace gg {

class ResVantor : public pf::Component {
  public:
    using Clip = std::shared_ptr<pf::AudioClip>;

    static inline ResVantor* Ins = nullptr;

    // The line highlight; may be absent (then highlights show the piece's
    // gem and clearing animations use the cell's own colour).
    pf::SpriteRef eleLight;
    const pf::Prefab* cubeBlock = nullptr;
    // The kept cells of placed pieces, for clones of cubeBlock; null without it.
    CellPool* Cells();
    const pf::Prefab* cubeBinder = nullptr;
    // [0] the fallback gem, [1..6] the gems of "gem_00" .. "gem_05".
    std::vector<pf::SpriteRef> Gems;
    // The same, each gem carrying the symbol of its colour; shown instead of
    // Gems while colourMarks is on (an entry left empty falls back to Gems).
    std::vector<pf::SpriteRef> MarkedGems;
    bool colourMarks = false;
    // Every clearing frame, found by name "anim_<colour>_0<digit>".
    std::vector<pf::SpriteRef> GemFrames;
    pf::Canvas* canvas = nullptr;

    Clip acScore;
    Clip acNewRecord;
    Clip acGameMenu;
    Clip acLose;
    Clip acOver1;
    Clip acOver2;
    Clip acShake;
    Clip acXiaoPoLie;
    Clip acHand;
    Clip acPut;
    // [k] the k-th clearing drop's sound, the last one for every later drop.
    std::vector<Clip> MatchAudios;
    std::vector<Clip> MatchVoices;

    // The gem of a colour key, marked while colourMarks is on; Gems[0] for
    // a key outside the six.
    pf::SpriteRef GetGem(const std::string& color) const { return GemOf(color); }
    // The same without a copy of the handle (each copy counts atomically).
    const pf::SpriteRef& GemOf(const std::string& color) const;
    // The ten frames of a colour (empty entries for missing sprites); those
    // of "gem_00" for a key outside the six.
    const std::vector<pf::SpriteRef>& GetGemFrames(const std::string& color) const;
    // The canvas's local scale; (1, 1, 1) without a canvas.
    pf::Vec3 CanvasScale() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    void BuildFrameMap();

    std::map<std::string, std::vector<pf::SpriteRef>> gemFrameMap;
    std::unique_ptr<CellPool> cells_;
};

}  // namespace gg
