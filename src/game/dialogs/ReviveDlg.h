// The revive offer at the first game over of a game: a rewarded video
// continues the same board; a countdown declines by itself 7 s after the
// dialog was shown unless the player asked for the video.
//
// A reward is granted only while the dialog shows and only for this
// showing's own request: a late or stray host result changes nothing.
#pragma once

#include <string>

#include "game/bridge/RewardedVideo.h"
#include "game/framework/UIDialog.h"

namespace pf {
class Text;
}

namespace gg {

class ExtNativeAd;

class ReviveDlg : public UIDialog {
  public:
    static constexpr const char* ClassName() { return "ReviveDlg"; }

    static constexpr const char* AD_SCENE = "Revive";
    static constexpr const char* VIDEO_SCENE = "Revive";
    static constexpr const char* VIDEO_PORTAL = "Revive";
    static constexpr float CONTENT_HEIGHT = 600;
    static constexpr int COUNTDOWN = 5;
    static constexpr float REVIVE_FADE = 0.3f;

    // Set in the template: the countdown number.
    pf::Text* timerLabel = nullptr;

    void OnShown() override;
    void OnBtnRevive();
    void OnBtnSkip();
    void Dismiss() override;
    // The back key declines the revive.
    bool OnBackPressed() override;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // One second of the countdown.
    void timeChange();

  private:
    friend class ExtNativeAd;

    void OnReviveOk();
    void OnAdNativeShow(const std::string& scene, int width, int height);
    void StopCountdown();

    int _time = 0;
    bool _isAutoHide = false;
    Veltra::RewardedVideo video_;
};

}  // namespace gg
