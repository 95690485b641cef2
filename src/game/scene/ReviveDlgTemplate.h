// The revive dialog's template ("ReviveDlg"): a 600 x 600 panel "Content"
// with the title ribbon, the offer, the countdown ring with `timerLabel`,
// the video button "OnBtnRevive" and the skip button "OnBtnSkip". Built
// inactive, like a stored template.
#pragma once

#include "platform/scene/Prefab.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class ReviveDlgTemplate {
  public:
    explicit ReviveDlgTemplate(pf::SpriteRegistry& sprites);

    const pf::Prefab& Prefab() const { return prefab_; }

    static constexpr const char* TEXT_TITLE = "继续挑战";
    static constexpr const char* TEXT_TIP = "观看视频，保留本局继续玩";
    static constexpr const char* TEXT_REVIVE = "免费复活";
    static constexpr const char* TEXT_SKIP = "放弃";

  private:
    pf::Prefab prefab_;
};

}  // namespace gg
