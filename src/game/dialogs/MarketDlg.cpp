#include "game/dialogs/MarketDlg.h"

#include "game/dialogs/DlgGame.h"
#include "game/dialogs/DlgHost.h"
#include "game/panel/PuzzleTable.h"
#include "game/progression/CoinMgr.h"
#include "game/progression/ExtNativeAd.h"
#include "game/progression/QuestMgr.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/core/Log.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Image.h"

namespace gg {

MarketDlg* MarketDlg::SetData(int type) {
    _type = type;
    return this;
}

void MarketDlg::OnShown() {
    UIDialog::OnShown();
    videoTicket_ = 0;
    if (ico == nullptr) return;
    pf::RectTransform& rect = ico->GetNode()->MakeRect();
    if (_type == TYPE_REFRESH) {
        ico->SetSprite(iconRefresh);
        rect.pivot = {0.5f, 0.5f};
    } else if (_type == TYPE_HAMMER) {
        ico->SetSprite(iconBomb);
        rect.pivot = {0.35f, 0.4f};
    }
    // The picture sits on its new pivot.
    ico->GetNode()->SetLocalPosition({0, 0, 0});
}

void MarketDlg::OnBtnCoin() {
    if (!IsShowing()) return;
    if (StoragePuzzle::CoinGet() < PRICE) {
        if (auto* plat = DlgHost::Plat("MarketDlg", "AppToast")) plat->AppToast(TOAST_NO_COIN, 0);
        return;
    }
    if (CoinMgr::Ins == nullptr) {
        pf::Log::Error("MarketDlg: no CoinMgr in the scene; nothing bought");
        return;
    }
    CoinMgr::Ins->Add(-PRICE);
    Grant();
    Dismiss();
}

void MarketDlg::OnBtnVideo() {
    if (!IsShowing()) return;
    Veltra::IVeltraBridge* plat = DlgHost::Plat("MarketDlg", "AdRewardShow Market");
    if (plat == nullptr) return;
    int ticket = videoTicket_ = ++lastTicket_;
    pf::Weak<MarketDlg> self(this);
    plat->AdRewardShow(
        VIDEO_SCENE, VIDEO_PORTAL,
        [self, ticket] {
            if (self) self->OnRewardOk(ticket);
        },
        nullptr);
}

void MarketDlg::OnRewardOk(int ticket) {
    if (!IsShowing() || ticket != videoTicket_) return;
    videoTicket_ = 0;
    Dismiss();
    Grant();
    if (QuestMgr* quests = DlgGame::Quests("MarketDlg")) quests->OnWatchVideo();
}

void MarketDlg::Grant() {
    if (PuzzleTable* table = DlgGame::Table("MarketDlg")) table->AnimPropAdd(_type, 1);
}

void MarketDlg::OnEnable() {
    ExtNativeAd::Show(this, AD_SCENE);
}

void MarketDlg::OnDisable() {
    videoTicket_ = 0;
    ExtNativeAd::Hide(this, AD_SCENE);
}

void MarketDlg::OnAdNativeShow(const std::string& /*scene*/, int /*width*/, int height) {
    ExtNativeAd::Lift(GetNode(), height, CONTENT_HEIGHT);
}

}  // namespace gg
