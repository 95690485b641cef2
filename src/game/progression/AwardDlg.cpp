/*
 * Decides what a prize is, pays it into storage and shows it. A prize from Grant is paid before
 * the dialog appears and waits in waiting_ until ShowNext copies it into _from, _type and _count;
 * one from SetData is paid only in OnBtnAward. granted_ tells the two apart, so both can end in
 * the same collect step. There Pay changes the stored amounts and ShowGain then plays what the
 * player sees.
 */
#include "game/progression/AwardDlg.h"

#include "game/core/ResVantor.h"
#include "game/core/VantorAct.h"
#include "game/dialogs/ResDialog.h"
#include "game/framework/PreferenceBatch.h"
#include "game/framework/SoundMgr.h"
#include "game/panel/PuzzleTable.h"
#include "game/progression/CoinMgr.h"
#include "game/progression/ExtNativeAd.h"
#include "game/progression/QuestMgr.h"
#include "platform/core/Log.h"

namespace gg {

AwardDlg::Prize AwardDlg::PrizeOf(int from, int type, int count) {
    if (from != FROM_WHEEL) return {from, type, count};
    // The passed type is ignored for the wheel: sector 3 gives 500 coins, and a sector of 8 gives
    // the prize of sector 0, one refresh.
    size_t sector = count >= 0 && count < int(WheelAwardType.size()) ? size_t(count) : 0;
    return {from, WheelAwardType[sector], WheelAwardNum[sector]};
}

AwardDlg::Prize AwardDlg::Grant(int from, int type, int count) {
    Prize prize = PrizeOf(from, type, count);
    // Logs the request as it came, so a wheel line shows the sector and not the amount paid.
    pf::Log::Info(std::to_string(from) + " - " + std::to_string(count));
    Pay(prize.type, prize.count);
    return prize;
}

AwardDlg* AwardDlg::Present(const Prize& prize) {
    // The registry logs a missing template itself.
    AwardDlg* dlg = ResDialog::GetDlg<AwardDlg>();
    if (dlg == nullptr) return nullptr;
    dlg->waiting_.push_back(prize);
    // Shown or still playing its exit clip: the prize waits for the dialog to go.
    if (!dlg->GetNode()->ActiveSelf()) dlg->ShowNext();
    return dlg;
}

AwardDlg* AwardDlg::ShowPrize(int from, int type, int count) {
    return Present(Grant(from, type, count));
}

void AwardDlg::ShowNext() {
    if (waiting_.empty()) return;
    Prize next = waiting_.front();
    waiting_.pop_front();
    _from = next.from;
    _type = next.type;
    _count = next.count;
    granted_ = true;
    video_.Close();
    Show();
}

AwardDlg* AwardDlg::SetData(int from, int type, int count) {
    _from = from;
    granted_ = false;
    video_.Close();
    if (from == FROM_AWARD || from == FROM_QUEST) {
        _type = type;
        _count = count;
    } else if (from == FROM_WHEEL) {
        Prize prize = PrizeOf(from, type, count);
        _type = prize.type;
        _count = prize.count;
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

// `mul` counts the whole prize, paid or not: for 500 coins and a mul of 2, a granted prize adds
// 500 more and one from SetData adds 1000. With a mul of 1 a granted prize stores nothing and only
// its gain is shown.
void AwardDlg::OnBtnAward(int mul) {
    if (!IsShowing()) return;
    video_.Close();
    Dismiss();
    // A granted prize is stored already; a video adds the rest of its double.
    int owed = (granted_ ? mul - 1 : mul) * _count;
    granted_ = true;
    if (owed != 0) Pay(_type, owed);
    ShowGain();
}

// Stores the prize; what the player sees follows in ShowGain.
void AwardDlg::Pay(int type, int amount) {
    if (type == TYPE_COIN) {
        CoinMgr::Ins->Deposit(amount);
        return;
    }
    // The type needs no conversion: hammer and refresh are 1 and 2 here and in the table's PROP_
    // constants.
    VantorAct::Ins->table->DepositProp(type, amount);
}

void AwardDlg::ShowGain() const {
    if (_type == TYPE_COIN) {
        CoinMgr::Ins->ShowBalance();
        SoundMgr::SoundPlay(ResVantor::Ins->acOver2);
        return;
    }
    VantorAct::Ins->table->FlyProp(_type);
}

void AwardDlg::OnAnimExit(int complete) {
    UIDialog::OnAnimExit(complete);
    // An active node here means the dialog is on screen again, and ShowNext would overwrite the
    // prize it shows.
    if (complete == 1 && !GetNode()->ActiveSelf()) ShowNext();
}

void AwardDlg::OnBtnVideo() {
    if (!IsShowing()) return;
    video_.Request(VIDEO_SCENE, VIDEO_PORTAL, *this, [this] { OnVideoOk(); });
}

void AwardDlg::OnVideoOk() {
    // The result comes later than the request, and the prize may have been collected in between.
    if (!IsShowing()) return;
    // The doubled prize and the video's quest are stored together.
    PreferenceBatch batch;
    OnBtnAward(2);
    QuestMgr::Ins->OnWatchVideo();
}

bool AwardDlg::OnBackPressed() {
    OnBtnAward(1);
    return true;
}

void AwardDlg::OnAdNativeShow(const std::string& /*scene*/, int /*width*/, int height) {
    ExtNativeAd::Lift(*this, height, CONTENT_HEIGHT);
}

void AwardDlg::OnEnable() {
    ExtNativeAd::Show(this, AD_SCENE);
}

void AwardDlg::OnDisable() {
    video_.Close();
    ExtNativeAd::Hide(this, AD_SCENE);
}

}  // namespace gg
