#include "game/panel/HelpLayer.h"

#include <string>

#include "game/core/Config.h"
#include "game/core/GamePlayer.h"
#include "game/core/VantorAct.h"
#include "game/framework/ExtTween.h"
#include "game/framework/GameApp.h"
#include "game/panel/HelpData.h"
#include "game/panel/HelpItem.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/core/Log.h"
#include "platform/scene/Weak.h"

namespace gg {
namespace {

// The pause after an accepted drop, while its lines clear and score.
constexpr float kNextStepSeconds = 1;

}  // namespace

void HelpLayer::OnCreate(VantorAct* context) {
    _helpIdx = StoragePuzzle::GetHelpIndex();
    if (_helpIdx < 0) {
        pf::Log::Error("HelpLayer: stored help index " + std::to_string(_helpIdx) +
                       " is negative; the tutorial starts from its first step");
        _helpIdx = 0;
    }
    ctx = context;
    player = ctx->info();
    GetNode()->SetActive(_helpIdx < Config::HELP_COUNT);
}

void HelpLayer::tip() {
    HideGuides();
    if (_helpIdx >= Config::HELP_COUNT) {
        OnHelpEnd();
        return;
    }
    ExtTween::ClearActions(hand, true);
    hand->SetActive(false);
    helpItems[size_t(_helpIdx)]->launch(hand);
    GetNode()->SetActive(true);
    const HelpItemData& step = HelpData::value[_helpIdx];
    player->InitHelpTable(step.table, step.drag);
}

bool HelpLayer::onDragEnd(OptGridIndex pos) {
    // Between the last accepted drop and the end there is no step to match.
    if (!pos || _helpIdx >= Config::HELP_COUNT) return false;
    if (*pos != HelpData::value[_helpIdx].succeedV2) return false;
    helpItems[size_t(_helpIdx)]->OnHelpSuccess();
    HideHand();
    ++_helpIdx;
    StoragePuzzle::SetHelpIndex(_helpIdx);
    PostNextTip();
    return true;
}

void HelpLayer::OnHelpEnd() {
    GetNode()->SetActive(false);
    ctx->OnHelpEnd();
}

void HelpLayer::HideGuides() {
    HideHand();
    for (HelpItem* item : helpItems) item->GetNode()->SetActive(false);
}

// The hand's slide loops forever: a hidden hand left sliding would keep the
// game redrawing every frame long after the tutorial.
void HelpLayer::HideHand() {
    ExtTween::ClearActions(hand, false);
    hand->SetActive(false);
}

void HelpLayer::PostNextTip() {
    pf::Weak<HelpLayer> self(this);
    auto next = [self] {
        if (self) self->tip();
    };
    GameApp::Ins->PostDelayed(kNextStepSeconds, next);
}

}  // namespace gg
