/*
 * Moves a cell between empty, preview and filled, with the icon's active flag as the record of
 * occupancy. Changes to that flag go through SetIconActive, which tells the owning board, while
 * the highlight methods swap only the sprite. The stored colour key outlives these changes, so the
 * gem and the clearing frames can be looked up from it later.
 */
#include "game/core/CubeBlock.h"

#include "game/core/Config.h"
#include "game/core/GamePlayer.h"
#include "game/core/ResVantor.h"
#include "game/framework/FrameImage.h"
#include "platform/ui/Image.h"

namespace gg {
namespace {

constexpr float kPreviewAlpha = 0.5f;

}  // namespace

CubeBlock* CubeBlock::Init(GamePlayer* info) {
    this->info = info;
    return this;
}

bool CubeBlock::HasBlock() const {
    return icon != nullptr && icon->GetNode()->ActiveSelf();
}

void CubeBlock::SetIconActive(bool active) {
    if (icon == nullptr) return;
    icon->GetNode()->SetActive(active);
    // Comes after the switch, so HasBlock already gives the new state when the board is told.
    if (info) info->OnCellChanged(*this);
}

void CubeBlock::ClearInsetTmp() {
    SetIconActive(false);
}

void CubeBlock::SetInset(const std::string& color, bool isInset) {
    if (icon == nullptr) return;
    icon->SetSprite(ResVantor::Ins->GetGem(color));
    SetIconActive(true);
    this->color = color;
    icon->SetAlpha(isInset ? 1.0f : kPreviewAlpha);
    // A preview's icon is active, so HasBlock counts it as occupied; its alpha and its place in
    // tmpBlocks set it apart.
    if (!isInset && info) info->tmpBlocks.push_back(this);
}

void CubeBlock::ClearBlock() {
    ClearInsetTmp();
    if (anim == nullptr) return;
    const ResVantor& res = *ResVantor::Ins;
    // While eleLight is set, the sixth colour's frames play whatever the cell's own colour.
    anim->SpriteFrames = res.GetGemFrames(res.eleLight ? Config::CUBE_COLOR_INDEX[5] : color);
    anim->Play();
}

void CubeBlock::SetInsertTmp(const std::string& color) {
    if (icon == nullptr) return;
    const ResVantor& res = *ResVantor::Ins;
    icon->SetSprite(res.eleLight ? res.eleLight : res.GetGem(color));
}

// Runs for every cell on every drag step: most cells show their gem
// already, so the handle is compared before it is copied.
void CubeBlock::RestoreInsertTmp() {
    if (!HasBlock() || !ResVantor::Ins) return;
    const pf::SpriteRef& gem = ResVantor::Ins->GemOf(color);
    if (icon->GetSprite() != gem) icon->SetSprite(gem);
}

void CubeBlock::ResetPlay() {
    GetNode()->SetActive(true);
    SetIconActive(false);
    if (anim) anim->GetNode()->SetActive(false);
    if (cover) cover->GetNode()->SetActive(false);
}

}  // namespace gg
