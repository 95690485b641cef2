// The market's template ("MarketDlg"): a 600 x 502 panel "Content" with the
// title ribbon, the close button "btnClose", the power-up picture `ico` on
// its slot, the coin button "OnBtnCoin" showing the price and the video
// button "OnBtnVideo". Built inactive, like a stored template.
#pragma once

#include "platform/scene/Prefab.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class MarketDlgTemplate {
  public:
    explicit MarketDlgTemplate(pf::SpriteRegistry& sprites);

    const pf::Prefab& Prefab() const { return prefab_; }

    static constexpr const char* TEXT_TITLE = "获取道具";
    static constexpr const char* TEXT_TIP = "获得道具 ×1";
    static constexpr const char* TEXT_VIDEO = "免费";

  private:
    pf::Prefab prefab_;
};

}  // namespace gg
