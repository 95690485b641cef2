#include "game/progression/AwardDlg.h"

#include "game/core/ResVantor.h"
#include "game/core/VantorAct.h"
#include "game/dialogs/ResDialog.h"
#include "game/framework/SoundMgr.h"
#include "game/panel/PuzzleTable.h"
#include "game/progression/CoinMgr.h"
#include "game/progression/ExtNativeAd.h"
#include "game/progression/QuestMgr.h"
#include "platform/core/Log.h"

namespace gg {

AwardDlg* AwardDlg::ShowPrize(int from, int type, int count) {
    // The registry logs a missing template itself.
    AwardDlg* dlg = ResDialog::GetDlg<AwardDlg>();
    if (dlg == nullptr) return nullptr;
    dlg->SetData(from, type, count)->Show();
    return dlg;
}

AwardDlg* AwardDlg::SetData(int from, int type, int count) {
    _from = from;
    video_.Close();
    if (from == FROM_AWARD || from == FROM_QUEST) {
        _type = type;
        _count = count;
    } else if (from == FROM_WHEEL) {
        size_t sector = count >= 0 && count < int(WheelAwardType.size()) ? size_t(count) : 0;
        _type = WheelAwardType[sector];
        _count = WheelAwardNum[sector];
    }
    pf::Log::Info(std::to_string(from) + " - " + std::to_string(count));
    return this;
}

void AwardDlg::OnShown() {
    UIDialog::OnShown();
    UIAtlas* display = lblCoin.Get();
    if (display == nullptr) return;
    display->SetText("x" + std::to_string(_count));
    if (_type < 0 || _type >= int(icons.size())) {
        pf::Log::Error("AwardDlg: no prize picture for prize type " + std::to_string(_type));
        return;
    }
    // A sprite missing from the registry was reported when it was looked up.
    if (display->icon) display->icon->SetSprite(icons[size_t(_type)]);
}

void AwardDlg::OnBtnAward(int mul) {
    if (!IsShowing()) return;
    video_.Close();
    Dismiss();
    Pay(mul * _count);
}

void AwardDlg::Pay(int amount) const {
    if (_type == TYPE_COIN) {
        if (CoinMgr::Ins == nullptr) {
            pf::Log::Error("AwardDlg: no CoinMgr in the scene; coins not paid");
            return;
        }
        CoinMgr::Ins->Add(amount);
        if (ResVantor::Ins != nullptr) SoundMgr::SoundPlay(ResVantor::Ins->acOver2);
        return;
    }
    if (VantorAct::Ins == nullptr || VantorAct::Ins->table == nullptr) {
        pf::Log::Error("AwardDlg: no score panel (VantorAct.table); power-ups not paid");
        return;
    }
    VantorAct::Ins->table->AnimPropAdd(_type, amount);
}

void AwardDlg::OnBtnVideo() {
    if (!IsShowing()) return;
    video_.Request("AwardDlg", VIDEO_SCENE, VIDEO_PORTAL, *this, [this] { OnVideoOk(); });
}

void AwardDlg::OnVideoOk() {
    if (!IsShowing()) return;
    OnBtnAward(2);
    if (QuestMgr::Ins == nullptr) {
        pf::Log::Error("AwardDlg: no QuestMgr in the scene; the video quest is not counted");
        return;
    }
    QuestMgr::Ins->OnWatchVideo();
}

bool AwardDlg::OnBackPressed() {
    OnBtnAward(1);
    return true;
}

void AwardDlg::OnAdNativeShow(const std::string& /*scene*/, int /*width*/, int height) {
    ExtNativeAd::Lift(GetNode(), height, CONTENT_HEIGHT);
}

void AwardDlg::OnEnable() {
    ExtNativeAd::Show(this, AD_SCENE);
}

void AwardDlg::OnDisable() {
    video_.Close();
    ExtNativeAd::Hide(this, AD_SCENE);
}

}  // namespace gg
