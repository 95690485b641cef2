// The pause dialog: the sound switch, resume and restart, and the way to the
// channel page. It does not stop the game clock; instead its dismissal gives
// the interstitial timer back the wall-clock time it was open (never more
// than one full interval).
#pragma once

#include <cstdint>
#include <functional>

#include "game/framework/DateUtil.h"
#include "game/framework/UIDialog.h"

namespace pf {
class Toggle;
}

namespace gg {

class VantorPauseDlg : public UIDialog {
  public:
    static constexpr const char* ClassName() { return "VantorPauseDlg"; }

    static constexpr const char* AD_SCENE = "";
    static constexpr const char* ANALY_CATEGORY = "Game";
    static constexpr const char* ANALY_LEVEL_END = "LevelEnd";
    static constexpr const char* INTERSTITIAL_SCENE = "RePlay";
    static constexpr int RESTART_AD_SCORE = 30;
    static constexpr float TALL_SCREEN = 1.9f;

    // Set in the template: on = sound effects audible.
    pf::Toggle* btnSound = nullptr;
    // Set in the template: on = every gem carries its colour's symbol.
    pf::Toggle* btnMarks = nullptr;
    // Set in the template, may be none: the channel page opened over the panel.
    pf::Node* channelPage = nullptr;
    // Milliseconds since 1970 (UTC); a setting so that tests can fake the wall clock.
    std::function<std::int64_t()> wallClock = DateUtil::CurrentTimeMillis;

    // Sets the switch from the stored level, then listens to it.
    void OnCreate(Activity* context) override;
    void OnShown() override;
    // Once per showing: hides the native ad and credits the interstitial timer.
    void Dismiss() override;
    // The back key closes the channel page when it is open, else the dialog.
    bool OnBackPressed() override;

    void OnBtnPlay();
    void OnBtnReset();
    // The statistics page over this dialog.
    void OnBtnStats();

  private:
    void OnSoundToggle(bool toggle);
    void WireMarks();
    void OnMarksToggle(bool on);

    std::int64_t shownTime = 0;
};

}  // namespace gg
