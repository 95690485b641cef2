// The market: one power-up of the given prop type (1 hammer, 2 refresh) for
// 500 coins or for a rewarded video. Each buy gives exactly one; a buy
// happens at most once per showing, and a video result counts only for
// this showing's own request.
#pragma once

#include <string>

#include "game/bridge/RewardedVideo.h"
#include "game/framework/UIDialog.h"
#include "platform/ui/Sprite.h"

namespace pf {
class Image;
}

namespace gg {

class ExtNativeAd;

class MarketDlg : public UIDialog {
  public:
    static constexpr const char* ClassName() { return "MarketDlg"; }

    static constexpr const char* AD_SCENE = "Market";
    static constexpr const char* VIDEO_SCENE = "Market";
    static constexpr const char* VIDEO_PORTAL = "Video";
    static constexpr const char* TOAST_NO_COIN = "金币不足";
    static constexpr float CONTENT_HEIGHT = 502;
    static constexpr int PRICE = 500;
    static constexpr int TYPE_HAMMER = 1;
    static constexpr int TYPE_REFRESH = 2;

    // Set in the template: the picture of the power-up on sale, and the
    // pictures of the hammer and the refresh.
    pf::Image* ico = nullptr;
    pf::SpriteRef iconBomb;
    pf::SpriteRef iconRefresh;

    // The prop type on sale; returns the dialog so callers can chain Show().
    MarketDlg* SetData(int type);
    int Type() const { return _type; }

    void OnShown() override;
    void OnBtnCoin();
    void OnBtnVideo();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ExtNativeAd;

    void OnRewardOk();
    void OnAdNativeShow(const std::string& scene, int width, int height);
    void Grant();

    int _type = 0;
    Veltra::RewardedVideo video_;
};

}  // namespace gg
