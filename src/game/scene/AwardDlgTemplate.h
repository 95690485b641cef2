// The award dialog's template ("AwardDlg"): a 600 x 710 panel "Content" with
// the title ribbon, the prize display "lblCoin" (icon and "x{n}" label over
// a glow), the video button "OnBtnVideo" (double prize) and the collect
// button "OnBtnAward" (single prize). Built inactive, like a stored template.
//
// The sprites are looked up once, here; the registry need not outlive this.
#pragma once

#include "platform/scene/Prefab.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class AwardDlgTemplate {
  public:
    explicit AwardDlgTemplate(pf::SpriteRegistry& sprites);

    const pf::Prefab& Prefab() const { return prefab_; }

    static constexpr const char* TEXT_TITLE = "恭喜获得";
    static constexpr const char* TEXT_COLLECT = "领取";
    static constexpr const char* TEXT_DOUBLE = "双倍领取";
    // What the collect button passes to OnBtnAward.
    static constexpr int COLLECT_MUL = 1;

  private:
    pf::Prefab prefab_;
};

}  // namespace gg
