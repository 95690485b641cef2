/*
 * Fills the resource holder with templates, sprites and sound clips and keeps no state of its own.
 * The holder gets the addresses of the two templates, so GameTemplates must outlive its use of
 * them. The order of Config::CUBE_COLOR_INDEX sets the positions in the sprite lists.
 */
#include "game/scene/GameResources.h"

#include <string>

#include "game/core/Config.h"
#include "game/core/ResVantor.h"
#include "game/scene/GameTemplates.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/ui/SpriteRegistry.h"

namespace gg {
namespace {

// The file name is "_0" plus the number, so this must not exceed 10: frame 9 gives "_09", but a
// frame 10 would give "_010".
constexpr int kFramesPerColour = 10;

// A clip that fails to load is logged and returned empty, so the remaining sounds are still wired.
ResVantor::Clip Load(pf::AudioMixer& mixer, const std::string& name) {
    ResVantor::Clip clip = mixer.LoadClip("sounds/" + name);
    if (!clip)
        pf::Log::Error("ResVantor: no sound \"" + name + "\" in assets/sounds; it stays silent");
    return clip;
}

}  // namespace

void GameResources::Wire(ResVantor& res, const GameTemplates& templates, pf::Canvas* canvas,
                         pf::SpriteRegistry& sprites, pf::AudioMixer& mixer) {
    res.cubeBlock = &templates.Cell();
    res.cubeBinder = &templates.Piece();
    res.canvas = canvas;
    WireSprites(res, sprites);
    WireClips(res, mixer);
}

void GameResources::WireSprites(ResVantor& res, pf::SpriteRegistry& sprites) {
    res.eleLight = sprites.Find("cell_light");
    // Slot 0 is the default gem, so colour i lands in slot i + 1; MarkedGems starts with the same
    // sprite to keep both lists in step.
    res.Gems.assign({sprites.Find("gem_default")});
    for (const std::string& key : Config::CUBE_COLOR_INDEX) res.Gems.push_back(sprites.Find(key));
    res.MarkedGems.assign({res.Gems[0]});
    for (const std::string& key : Config::CUBE_COLOR_INDEX)
        res.MarkedGems.push_back(sprites.Find("mark_" + key));
    res.GemFrames.clear();
    for (const std::string& key : Config::CUBE_COLOR_INDEX) {
        // One flat list with no default in front: frame d of colour c is at 10 * c + d, so frame 3
        // of colour 2 is entry 23.
        for (int digit = 0; digit < kFramesPerColour; ++digit) {
            res.GemFrames.push_back(sprites.Find("anim_" + key + "_0" + std::to_string(digit)));
        }
    }
}

void GameResources::WireClips(ResVantor& res, pf::AudioMixer& mixer) {
    res.acScore = Load(mixer, "score");
    res.acNewRecord = Load(mixer, "new_record");
    res.acGameMenu = Load(mixer, "game_menu");
    res.acLose = Load(mixer, "lose");
    res.acOver1 = Load(mixer, "over_1");
    res.acOver2 = Load(mixer, "over_2");
    res.acShake = Load(mixer, "shake");
    res.acXiaoPoLie = Load(mixer, "xiao_po_lie");
    res.acHand = Load(mixer, "hand");
    res.acPut = Load(mixer, "put");
    res.MatchAudios.clear();
    for (int i = 0; i < kMatchAudios; ++i)
        res.MatchAudios.push_back(Load(mixer, "match_" + std::to_string(i)));
    res.MatchVoices.clear();
    for (int i = 0; i < kMatchVoices; ++i)
        res.MatchVoices.push_back(Load(mixer, "voice_" + std::to_string(i)));
}

}  // namespace gg
