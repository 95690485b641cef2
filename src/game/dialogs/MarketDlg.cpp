/*
 * Sells one power-up by two routes, coins or a rewarded video, which both end in Grant. SetData
 * must run before the dialog is shown, since OnShown picks the picture from the type.
 */
#include "game/dialogs/MarketDlg.h"

#include "game/framework/PreferenceBatch.h"

#include "game/bridge/VeltraBridge.h"
#include "game/core/VantorAct.h"
#include "game/panel/PuzzleTable.h"
#include "game/progression/CoinMgr.h"
#include "game/progression/ExtNativeAd.h"
#include "game/progression/QuestMgr.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

namespace gg {

MarketDlg* MarketDlg::SetData(int type) {
    _type = type;
    return this;
}

void MarketDlg::OnShown() {
    UIDialog::OnShown();
    // Drops a request left from an earlier showing, so its result cannot pay out in this one.
    video_.Close();
    if (ico == nullptr) return;
    pf::RectTransform& rect = ico->GetNode()->MakeRect();
    if (_type == TYPE_REFRESH) {
        ico->SetSprite(iconRefresh);
        rect.SetPivot({0.5f, 0.5f});
    } else if (_type == TYPE_HAMMER) {
        ico->SetSprite(iconBomb);
        rect.SetPivot({0.35f, 0.4f});
    }
    // The picture sits on its new pivot.
    ico->GetNode()->SetLocalPosition({0, 0, 0});
}

void MarketDlg::OnBtnCoin() {
    if (!IsShowing()) return;
    // Exactly 500 coins is enough; 499 brings the toast and leaves the dialog open.
    if (StoragePuzzle::CoinGet() < PRICE) {
        Veltra::VeltraBridge::Plat()->AppToast(TOAST_NO_COIN, 0);
        return;
    }
    {
        // The inner scope ends the batch, holding both the payment and the grant, before Dismiss
        // runs.
        PreferenceBatch batch;
        CoinMgr::Ins->Add(-PRICE);
        Grant();
    }
    Dismiss();
}

void MarketDlg::OnBtnVideo() {
    if (!IsShowing()) return;
    video_.Request(VIDEO_SCENE, VIDEO_PORTAL, *this, [this] { OnRewardOk(); });
}

void MarketDlg::OnRewardOk() {
    if (!IsShowing()) return;
    video_.Close();
    Dismiss();
    PreferenceBatch batch;
    Grant();
    QuestMgr::Ins->OnWatchVideo();
}

void MarketDlg::Grant() {
    VantorAct::Ins->table->AnimPropAdd(_type, 1);
}

void MarketDlg::OnEnable() {
    ExtNativeAd::Show(this, AD_SCENE);
}

void MarketDlg::OnDisable() {
    // Closed here too, so hiding the dialog by any path ends the pending request.
    video_.Close();
    ExtNativeAd::Hide(this, AD_SCENE);
}

void MarketDlg::OnAdNativeShow(const std::string& /*scene*/, int /*width*/, int height) {
    ExtNativeAd::Lift(*this, height, CONTENT_HEIGHT);
}

}  // namespace gg
