// The lucky wheel's template ("WheelDlg"): a 600 x 860 panel "Content" with
// the title ribbon, the close button "Dismiss", the disc "wheel" holding the
// eight sectors ("_items": "item0" .. "item7", each a UIAtlas whose icon and
// caption sit above the disc's centre; the dialog turns sector i to i * -45
// degrees) and the "pointer" turning about the centre, the spins line
// "tipLast" and the spin button "btnGo". Built inactive, like a stored
// template.
#pragma once

#include <array>

#include "platform/scene/Prefab.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class WheelDlgTemplate {
  public:
    explicit WheelDlgTemplate(pf::SpriteRegistry& sprites);

    const pf::Prefab& Prefab() const { return prefab_; }

    static constexpr const char* TEXT_TITLE = "幸运转盘";
    static constexpr const char* TEXT_GO = "抽奖";
    // The prizes of the award dialog's wheel table, in sector order.
    static constexpr std::array<const char*, 8> NAMES{"刷新x1", "金币x100", "锤子x2", "金币x500",
                                                      "刷新x2", "金币x300", "锤子x1", "金币x100"};
    static constexpr std::array<const char*, 8> ICONS{"icon_refresh", "icon_coin",    "icon_hammer",
                                                      "icon_coins",   "icon_refresh", "icon_coins",
                                                      "icon_hammer",  "icon_coin"};

  private:
    pf::Prefab prefab_;
};

}  // namespace gg
