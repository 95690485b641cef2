// The award dialog: one prize (coins, hammers or refreshes) from the award
// bar, a quest or the lucky wheel, paid once, or twice after a rewarded
// video. Reused by all three sources.
//
// A prize from the game is granted (stored) the moment it is earned, in the
// caller's write with what it cost; the dialog then only shows it, and its
// collect button or back key lets the coins count up or the icon fly. Prizes
// that come while one is shown wait in turn, each shown once. A prize set
// with SetData alone is paid when collected.
//
// The handlers do nothing while the dialog is not showing (also during its
// exit clip), and a video result pays only if it answers this showing's own
// request.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "game/bridge/RewardedVideo.h"
#include "game/framework/UIAtlas.h"
#include "game/framework/UIDialog.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Sprite.h"

namespace gg {

class AwardDlg : public UIDialog {
  public:
    static constexpr const char* ClassName() { return "AwardDlg"; }

    static constexpr int FROM_AWARD = 1;
    static constexpr int FROM_WHEEL = 2;
    static constexpr int FROM_QUEST = 3;
    static constexpr int TYPE_COIN = 0;
    static constexpr int TYPE_HAMMER = 1;
    static constexpr int TYPE_REFRESH = 2;

    static constexpr const char* AD_SCENE = "Award";
    static constexpr const char* VIDEO_SCENE = "AwardDlg";
    static constexpr const char* VIDEO_PORTAL = "Video";
    static constexpr float CONTENT_HEIGHT = 710;

    // The prize of each wheel sector, by sector index.
    static constexpr std::array<int, 8> WheelAwardType{2, 0, 1, 0, 2, 0, 1, 0};
    static constexpr std::array<int, 8> WheelAwardNum{1, 100, 2, 500, 2, 300, 1, 100};

    // Scene settings: the prize picture by prize type (coin, hammer, refresh)
    // and the prize display.
    std::vector<pf::SpriteRef> icons;
    pf::Weak<UIAtlas> lblCoin;

    struct Prize {
        int from = 0;
        int type = 0;
        int count = 0;
    };

    // The prize a source's request means: `from` 2 takes `count` as a wheel
    // sector (outside 0 to 7 means 0).
    static Prize PrizeOf(int from, int type, int count);
    // Stores the prize now; callers wrap it in a PreferenceBatch with its cost.
    static Prize Grant(int from, int type, int count);
    // Shows a granted prize now, or after the ones before it. Returns the
    // registry's dialog; none (after an error line) without one.
    static AwardDlg* Present(const Prize& prize);
    // Grant and Present.
    static AwardDlg* ShowPrize(int from, int type, int count);

    // Shows this prize at the next Show, to be paid when collected.
    AwardDlg* SetData(int from, int type, int count);
    void OnShown() override;
    // Dismisses, then pays mul times the prize.
    void OnBtnAward(int mul);
    // A rewarded video; when earned, the double prize and the video quest.
    void OnBtnVideo();
    // The back key collects the single prize.
    bool OnBackPressed() override;
    // Hidden at the end of the exit clip; the next waiting prize follows.
    void OnAnimExit(int complete) override;
    void OnAdNativeShow(const std::string& scene, int width, int height);

    void OnEnable() override;
    void OnDisable() override;

    int From() const { return _from; }
    int Type() const { return _type; }
    int Count() const { return _count; }

    // Granted prizes waiting for their turn.
    size_t Waiting() const { return waiting_.size(); }

  private:
    static void Pay(int type, int amount);
    void ShowGain() const;
    void ShowNext();
    void OnVideoOk();

    int _from = 0;
    int _type = 0;
    int _count = 0;
    // The prize shown was stored when it was granted.
    bool granted_ = false;
    std::deque<Prize> waiting_;
    Veltra::RewardedVideo video_;
};

}  // namespace gg
