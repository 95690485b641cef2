// The pause dialog's template ("VantorPauseDlg"): a 600 x 640 panel
// "Content" with the title ribbon, the sound switch `btnSound`, "OnBtnPlay"
// (resume), "OnBtnReset" (restart) and "btnChannel", which opens the channel
// page held above the panel. The page closes with its own button and when
// the dialog has been dismissed. Built inactive, like a stored template.
#pragma once

#include "platform/scene/Prefab.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class VantorPauseDlgTemplate {
  public:
    explicit VantorPauseDlgTemplate(pf::SpriteRegistry& sprites);

    const pf::Prefab& Prefab() const { return prefab_; }

    static constexpr const char* TEXT_TITLE = "暂停";
    static constexpr const char* TEXT_SOUND = "音效";
    static constexpr const char* TEXT_MARKS = "色盲模式";
    static constexpr const char* TEXT_PLAY = "继续游戏";
    static constexpr const char* TEXT_RESET = "重新开始";
    static constexpr const char* TEXT_CHANNEL = "关于我们";
    static constexpr const char* TEXT_STATS = "数据统计";

  private:
    pf::Prefab prefab_;
};

}  // namespace gg
