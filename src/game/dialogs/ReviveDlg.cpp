#include "game/dialogs/ReviveDlg.h"

#include "game/core/VantorAct.h"
#include "game/framework/Actions.h"
#include "game/framework/ExtTween.h"
#include "game/framework/ExtUI.h"
#include "game/progression/ExtNativeAd.h"
#include "game/progression/QuestMgr.h"
#include "platform/ui/Text.h"

namespace gg {

void ReviveDlg::OnShown() {
    UIDialog::OnShown();
    _time = COUNTDOWN;
    _isAutoHide = true;
    video_.Close();
    StopCountdown();
    if (timerLabel != nullptr) {
        ExtUI::SetText(timerLabel, std::to_string(_time));
        // Tagged with the label; targeted at the dialog so it dies with it.
        Actions::sequence(timerLabel)
            .AppendInterval(1)
            .AppendCallback([this] { timeChange(); })
            .SetLoops(-1)
            .SetTarget(this);
    }
    if (pf::Node* content = GetNode()->Find(ExtNativeAd::kContent)) {
        content->SetLocalPosition({0, 0, 0});
    }
}

void ReviveDlg::timeChange() {
    // A prize shown over the offer holds the countdown: the player cannot
    // reach the revive button while it covers it.
    if (!IsOnTop()) return;
    if (_time < 0 && _isAutoHide) {
        OnBtnSkip();
        return;
    }
    _time -= 1;
    if (_time >= 0 && timerLabel != nullptr) ExtUI::SetText(timerLabel, std::to_string(_time));
}

void ReviveDlg::OnBtnRevive() {
    if (!IsShowing()) return;
    _isAutoHide = false;
    video_.Request(VIDEO_SCENE, VIDEO_PORTAL, *this, [this] { OnReviveOk(); });
}

void ReviveDlg::OnReviveOk() {
    if (!IsShowing()) return;
    Dismiss();
    VantorAct::Ins->OnReviveOk(REVIVE_FADE);
    QuestMgr::Ins->OnWatchVideo();
}

void ReviveDlg::OnBtnSkip() {
    if (!IsShowing()) return;
    Dismiss();
    VantorAct::Ins->OnReviveSkip();
}

void ReviveDlg::Dismiss() {
    StopCountdown();
    video_.Close();
    UIDialog::Dismiss();
}

bool ReviveDlg::OnBackPressed() {
    if (!IsShowing()) return true;
    UIDialog::OnBackPressed();
    VantorAct::Ins->OnReviveSkip();
    return true;
}

void ReviveDlg::StopCountdown() {
    // With completion: the endless countdown just stops, without another tick.
    if (timerLabel != nullptr) ExtTween::ClearActions(timerLabel, true);
}

void ReviveDlg::OnEnable() {
    ExtNativeAd::Show(this, AD_SCENE);
}

void ReviveDlg::OnDisable() {
    ExtNativeAd::Hide(this, AD_SCENE);
}

void ReviveDlg::OnAdNativeShow(const std::string& /*scene*/, int /*width*/, int height) {
    ExtNativeAd::Lift(*this, height, CONTENT_HEIGHT);
}

}  // namespace gg
