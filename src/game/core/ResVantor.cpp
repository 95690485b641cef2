#include "game/core/ResVantor.h"

#include <string_view>

#include "game/core/Config.h"
#include "platform/ui/Canvas.h"

namespace gg {
namespace {

constexpr int kFramesPerColour = 10;

const std::vector<pf::SpriteRef>& NoFrames() {
    static const std::vector<pf::SpriteRef> none;
    return none;
}

// The colour keys share their stem and differ in the last letter, and a
// board asks for the gem of every cell on every drag step: the last letter
// turns most keys away before the whole key is compared.
bool SameKey(const std::string& key, const std::string& color) {
    if (key.size() != color.size()) return false;
    if (!key.empty() && key.back() != color.back()) return false;
    return key == color;
}

}  // namespace

void ResVantor::Awake() {
    Ins = this;
    BuildFrameMap();
}

CellPool* ResVantor::Cells() {
    if (cubeBlock == nullptr) return nullptr;
    if (!cells_ || &cells_->Template() != cubeBlock)
        cells_ = std::make_unique<CellPool>(*cubeBlock);
    return cells_.get();
}

void ResVantor::OnDestroy() {
    if (Ins == this) Ins = nullptr;
}

void ResVantor::BuildFrameMap() {
    std::map<std::string, pf::SpriteRef, std::less<>> byName;
    for (const pf::SpriteRef& frame : GemFrames) {
        if (frame) byName[frame->name] = frame;
    }
    gemFrameMap.clear();
    for (const std::string& key : Config::CUBE_COLOR_INDEX) {
        std::vector<pf::SpriteRef> frames(kFramesPerColour);
        for (int digit = 0; digit < kFramesPerColour; ++digit) {
            std::string name = "anim_" + key + "_0" + std::to_string(digit);
            auto it = byName.find(name);
            if (it != byName.end()) frames[digit] = it->second;
        }
        gemFrameMap[key] = std::move(frames);
    }
}

const pf::SpriteRef& ResVantor::GemOf(const std::string& color) const {
    static const pf::SpriteRef kNone;
    const auto& keys = Config::CUBE_COLOR_INDEX;
    for (size_t p = 0; p < keys.size(); ++p) {
        if (!SameKey(keys[p], color)) continue;
        if (colourMarks && p + 1 < MarkedGems.size() && MarkedGems[p + 1]) return MarkedGems[p + 1];
        return p + 1 < Gems.size() ? Gems[p + 1] : kNone;
    }
    return Gems.empty() ? kNone : Gems[0];
}

const std::vector<pf::SpriteRef>& ResVantor::GetGemFrames(const std::string& color) const {
    auto it = gemFrameMap.find(color);
    if (it != gemFrameMap.end()) return it->second;
    it = gemFrameMap.find(Config::CUBE_COLOR_INDEX[0]);
    return it != gemFrameMap.end() ? it->second : NoFrames();
}

pf::Vec3 ResVantor::CanvasScale() const {
    return canvas ? canvas->GetNode()->LocalScale() : pf::Vec3::One();
}

}  // namespace gg
