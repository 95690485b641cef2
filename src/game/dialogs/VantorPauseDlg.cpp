/*
 * Keeps the two switches in step with the stored preferences and handles the dialog's buttons.
 * OnShown starts the native ad and notes the wall-clock time; Dismiss hides the ad and uses that
 * time for the interstitial credit. Play and restart both leave through Dismiss, so neither can
 * skip that work.
 */
#include "game/dialogs/VantorPauseDlg.h"

#include <algorithm>

#include "game/bridge/VeltraBridge.h"
#include "game/core/ResVantor.h"
#include "game/core/VantorAct.h"
#include "game/dialogs/ResDialog.h"
#include "game/dialogs/StatsDlg.h"
#include "game/framework/Preference.h"
#include "game/framework/SoundMgr.h"
#include "game/panel/PuzzleTable.h"
#include "game/progression/ExtNativeAd.h"
#include "platform/core/Screen.h"
#include "platform/ui/Toggle.h"

namespace gg {

void VantorPauseDlg::OnCreate(Activity* context) {
    UIDialog::OnCreate(context);
    // Comes before the early return, so a template without a sound switch still gets its marks
    // switch wired.
    WireMarks();
    if (btnSound == nullptr) return;
    // Set before listening, so creating the dialog plays nothing and writes nothing.
    btnSound->SetIsOn(!Preference::GetSoundMute());
    btnSound->onValueChanged.AddListener(this, [this](bool on) { OnSoundToggle(on); });
}

// Listens like the sound switch: set first, so creating the dialog changes nothing.
void VantorPauseDlg::WireMarks() {
    if (btnMarks == nullptr) return;
    btnMarks->SetIsOn(Preference::GetColourMarks());
    btnMarks->onValueChanged.AddListener(this, [this](bool on) { OnMarksToggle(on); });
}

// The choice is stored for later sessions of the dialog and also passed to the running screen, so
// it shows at once.
void VantorPauseDlg::OnMarksToggle(bool on) {
    SoundMgr::SoundPlay(ResVantor::Ins->acGameMenu, 1, 1);
    Preference::SetColourMarks(on);
    VantorAct::Ins->ShowColourMarks(on);
}

void VantorPauseDlg::OnShown() {
    UIDialog::OnShown();
    // The panel's sound button may have changed the setting since the last showing.
    if (btnSound != nullptr) btnSound->SetIsOnWithoutNotify(!Preference::GetSoundMute());
    shownTime = wallClock();
    Veltra::VeltraBridge::Plat()->AdNativeShow(AD_SCENE);
    const pf::Screen& screen = GetScreen();
    // A width of 0 gives ratio 0 and so the lower-screen offset of 88, without a division by zero.
    // A 1080 by 2400 screen gives 2.22, above 1.9, and uses 68.
    float ratio = screen.Width() > 0 ? float(screen.Height()) / float(screen.Width()) : 0;
    if (pf::Node* content = GetNode()->Find(ExtNativeAd::kContent)) {
        content->SetLocalPosition({0, ratio > TALL_SCREEN ? 68.0f : 88.0f, 0});
    }
}

void VantorPauseDlg::OnSoundToggle(bool /*toggle*/) {
    // The click starts before the new level applies.
    SoundMgr::SoundPlay(ResVantor::Ins->acGameMenu, 1, 1);
    Preference::SetSoundMute(!btnSound->IsOn());
    SoundMgr::SetSoundVol(Preference::GetSoundVol(1));
}

void VantorPauseDlg::OnBtnPlay() {
    Dismiss();
}

void VantorPauseDlg::OnBtnReset() {
    // Dismiss has its own guard, but the restart below needs one too, or a press on a dialog that
    // is not showing would start a new game.
    if (!IsShowing()) return;
    Dismiss();
    // The score is read before PlayGame starts the next round. Exactly 30 already counts.
    if (VantorAct::Ins->table->scoreCurr() >= RESTART_AD_SCORE) {
        Veltra::IVeltraBridge* plat = Veltra::VeltraBridge::Plat();
        plat->AppAnaly(ANALY_CATEGORY, std::string(ANALY_LEVEL_END));
        plat->AdInterstitialShow(INTERSTITIAL_SCENE, nullptr, nullptr);
    }
    VantorAct::Ins->PlayGame(true);
}

bool VantorPauseDlg::OnBackPressed() {
    // Returning true marks the key as used, so the first press closes only the page and the dialog
    // stays.
    if (channelPage == nullptr || !channelPage->ActiveSelf()) return UIDialog::OnBackPressed();
    channelPage->SetActive(false);
    return true;
}

void VantorPauseDlg::OnBtnStats() {
    if (IsShowing()) ResDialog::ShowDlg<StatsDlg>();
}

void VantorPauseDlg::Dismiss() {
    if (!IsShowing()) return;
    UIDialog::Dismiss();
    Veltra::VeltraBridge::Plat()->AdNativeHide(AD_SCENE);
    float open = float(wallClock() - shownTime) / 1000.0f;
    // With a full interval of 60, a timer at 50 and a dialog open for 20 seconds, the sum of 70 is
    // cut to 60.
    VantorAct::lastEliminate =
        std::min(VantorAct::lastEliminate + open, VantorAct::EliminateAdvTime);
}

}  // namespace gg
