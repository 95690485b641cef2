// The lucky wheel: eight prize sectors and a pointer. A spin is paid for when
// it starts (one of the day's spins), draws a sector by fixed weights, turns
// the pointer four or five full turns plus the way to it at 480 degrees a
// second, and hands the sector to the award dialog. While it turns the back
// key is swallowed and closing is ignored.
//
// Sector i sits at the local angle i * -45 degrees.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/framework/UIAtlas.h"
#include "game/framework/UIDialog.h"
#include "game/progression/AwardDlg.h"
#include "platform/core/Color.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace gg {

class WheelDlg : public UIDialog {
  public:
    static constexpr const char* ClassName() { return "WheelDlg"; }

    static constexpr const char* AD_SCENE = "Wheel";
    static constexpr float CONTENT_HEIGHT = 860;
    static constexpr float SECTOR_DEGREES = -45;
    static constexpr float DEGREES_PER_SECOND = 480;
    static constexpr float PAUSE_BEFORE_PRIZE = 0.25f;
    static constexpr const char* TEXT_LAST = "剩余抽奖次数: ";
    static constexpr const char* TEXT_TIMES = "次";
    // 6AFBC6FF.
    static inline const pf::Color LastColor{106 / 255.0f, 251 / 255.0f, 198 / 255.0f, 1};

    // Scene settings.
    pf::Weak<pf::Node> _items;
    pf::Weak<pf::Button> btnGo;
    pf::Weak<pf::Image> pointer;
    pf::Weak<pf::Text> tipLast;
    std::vector<pf::SpriteRef> icons;
    std::vector<std::string> names;

    // The sector displays, filled by OnCreate.
    std::vector<pf::Weak<UIAtlas>> items;
    const std::array<int, 8> probability{10, 20, 5, 10, 5, 20, 10, 20};

    void OnCreate(Activity* context) override;
    void Refresh();
    void OnShown() override;
    void OnBtnPlay();
    void OnReward(int index);
    void Dismiss() override;
    bool OnBackPressed() override;
    void OnAdNativeShow(const std::string& scene, int width, int height);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsInPlay() const { return isInPlay; }
    // The weighted draw for a given r in [0, 1]; -1 when no band holds it.
    int IndexOf(float r) const;

  private:
    // A sector by the weights, or -1.
    int GetIndex() const;
    void FillSector(int index, pf::Node* sector);
    void Spin(int index);

    bool isInPlay = false;
    AwardDlg::Prize prize_;
};

}  // namespace gg
