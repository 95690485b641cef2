#include "game/panel/PuzzleProp.h"

#include <string>

#include "game/core/Config.h"
#include "game/core/GamePlayer.h"
#include "game/core/ResVantor.h"
#include "game/core/VantorAct.h"
#include "game/dialogs/MarketDlg.h"
#include "game/dialogs/ResDialog.h"
#include "game/framework/EventTriggerListener.h"
#include "game/framework/ExtTween.h"
#include "game/framework/GameApp.h"
#include "game/framework/SoundMgr.h"
#include "game/progression/PlayStats.h"
#include "game/progression/QuestMgr.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gg {
namespace {

constexpr int kBadge = 0;
constexpr int kCount = 1;
constexpr int kIcon = 2;
// The hammer floats this far above the finger, in the parent's units.
constexpr float kHoverAboveFinger = 150;
constexpr float kBombSeconds = 0.55f;

void Play(const ResVantor::Clip ResVantor::*clip) {
    SoundMgr::SoundPlay(ResVantor::Ins->*clip, 1, 1);
}

}  // namespace

void PuzzleProp::OnCreate(VantorAct* context) {
    game = context;
    originalPos = GetNode()->LocalPosition().XY();
    SetNumber();
}

void PuzzleProp::SetNumber() {
    _number = Stored();
    OnOffTouch(_number > 0);
    if (num) num->SetText("x" + std::to_string(_number));
    SetChildActive(kBadge, _number <= 0);
}

void PuzzleProp::OnOffTouch(bool isOn) {
    if (!isHammer) return;
    armed_ = isOn;
    SwitchAttention(!isOn);
    if (wired_) return;
    EventTriggerListener* listener = EventTriggerListener::Get(GetNode());
    if (listener == nullptr) return;
    // Wired once and routed by armed_: the last hammer is spent inside the
    // release callback, which must not be replaced while it runs. Disarmed,
    // a press only sounds and moves and releases do nothing (no drag began).
    listener->onDown = [this](pf::PointerEventData& e) {
        if (armed_) {
            OnTouchStart(e);
        } else {
            Play(&ResVantor::acGameMenu);
        }
    };
    listener->onUp = [this](pf::PointerEventData& e) { OnTouchEnd(e); };
    listener->onDrag = [this](pf::PointerEventData& e) { OnTouchMove(e); };
    wired_ = true;
}

void PuzzleProp::SwitchAttention(bool on) {
    auto* attention = GetComponent<pf::Animator>();
    if (attention == nullptr) return;
    attention->SetEnabled(on);
    // A pulse switched off mid-way would leave the button enlarged.
    if (!on) GetNode()->SetLocalScale(pf::Vec3::One());
}

void PuzzleProp::OnBtnProp() {
    if (Blocked()) return;
    if (!isHammer) {
        if (_number > 0) {
            UseProp();
        } else {
            AdvGetRefresh();
        }
        return;
    }
    // With hammers left the hammer is dragged, not clicked.
    if (_number <= 0) AdvGetHammer();
}

void PuzzleProp::AdvGetHammer() {
    ShowMarket(MarketDlg::TYPE_HAMMER);
}

void PuzzleProp::AdvGetRefresh() {
    ShowMarket(MarketDlg::TYPE_REFRESH);
}

void PuzzleProp::ShowMarket(int type) {
    // Without a template the registry has said so; the tap does nothing.
    if (MarketDlg* market = ResDialog::GetDlg<MarketDlg>()) market->SetData(type)->Show();
}

void PuzzleProp::UseProp() {
    // The stored count, which may hold props still flying in.
    Store(Stored() - 1);
    if (isHammer) {
        PlayStats::OnHammer();
        QuestMgr::Ins->OnUseBomb();
    } else {
        PlayStats::OnRefresh();
        if (game && game->info()) game->info()->AddDragCubs(true, Config::DRAG_CUBE_TYPE_COUNT);
        QuestMgr::Ins->OnUseRefresh();
    }
    SetNumber();
    // The smash or the new tray is part of the kept game.
    if (game) game->SaveGame();
}

void PuzzleProp::AddProp(int delta) {
    Deposit(delta);
    ShowArrival();
}

void PuzzleProp::Deposit(int delta) {
    Store(Stored() + delta);
}

void PuzzleProp::ShowArrival() {
    Play(isHammer ? &ResVantor::acOver1 : &ResVantor::acOver2);
    SetNumber();
}

bool PuzzleProp::Blocked() const {
    if (game == nullptr) {
        pf::Log::Error("PuzzleProp: '" + Name() + "' used before OnCreate; the touch is ignored");
        return true;
    }
    return game->isOver() || game->IsInHelp();
}

int PuzzleProp::Stored() const {
    return isHammer ? StoragePuzzle::GetHammer() : StoragePuzzle::GetRefresh();
}

void PuzzleProp::Store(int value) const {
    if (isHammer) {
        StoragePuzzle::SetHammer(value);
    } else {
        StoragePuzzle::SetRefresh(value);
    }
}

pf::Node* PuzzleProp::Child(int index) const {
    return index < GetNode()->ChildCount() ? GetNode()->GetChild(index) : nullptr;
}

void PuzzleProp::SetChildActive(int index, bool active) const {
    if (pf::Node* child = Child(index)) child->SetActive(active);
}

void PuzzleProp::SetOwnColor(float rgba) const {
    if (auto* image = GetComponent<pf::Image>()) image->SetColor({rgba, rgba, rgba, rgba});
}

// --- the hammer drag ---------------------------------------------------------

void PuzzleProp::OnTouchStart(pf::PointerEventData& event) {
    if (Blocked()) return;
    dragging_ = true;
    // Ends the arrival shake (or any other motion) before the button follows the finger.
    ExtTween::ClearActions(this, true);
    clearTip->GetNode()->SetActive(true);
    SetChildActive(kBadge, false);
    SetChildActive(kCount, false);
    SetOwnColor(0);
    OnTouchMove(event);
}

void PuzzleProp::OnTouchMove(pf::PointerEventData& event) {
    if (!dragging_) return;
    pf::Vec3 world =
        pf::Camera::Main()->ScreenToWorldPoint({event.position.x, event.position.y, 0});
    pf::Vec3 p = GetNode()->Parent()->WorldToLocal(world);
    GetNode()->SetLocalPosition({p.x, p.y + kHoverAboveFinger, 0});
    if (game && game->info()) game->info()->CheckHammerMove(clearTip->node());
}

void PuzzleProp::OnTouchEnd(pf::PointerEventData& event) {
    if (!dragging_) return;
    dragging_ = false;
    GamePlayer* board = game ? game->info() : nullptr;
    // A press whose release was lost smashes nothing: the hammer only goes back.
    if (event.canceled && board) board->ClearHammerMarks();
    int n = board && !event.canceled ? board->CheckHammerOver(clearTip->node()) : 0;
    clearTip->GetNode()->SetActive(false);
    SetChildActive(kBadge, _number <= 0);
    SetChildActive(kCount, true);
    SetOwnColor(1);
    if (n > 0) {
        UseProp();
        ShowBomb();
    }
    GetNode()->SetLocalPosition({originalPos.x, originalPos.y, 0});
}

void PuzzleProp::ShowBomb() {
    pf::Node* icon = Child(kIcon);
    pf::Node* mark = icon && icon->ChildCount() > 0 ? icon->GetChild(0) : nullptr;
    if (mark == nullptr) {
        pf::Log::Error("PuzzleProp: the hammer lacks its mark (first child of child 2)");
        return;
    }
    animBomb->GetNode()->SetWorldPosition(mark->WorldPosition());
    animBomb->GetNode()->SetActive(true);
    int show = ++bombShows_;
    pf::Weak<PuzzleProp> self(this);
    auto hide = [self, show] {
        if (self && self->bombShows_ == show && self->animBomb)
            self->animBomb->GetNode()->SetActive(false);
    };
    GameApp::Ins->PostDelayed(kBombSeconds, hide);
}

}  // namespace gg
