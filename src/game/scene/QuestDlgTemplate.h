// The quest dialog's template ("QuestDlg"): a 600 x 701 panel "Content" with
// the title ribbon, the close button "Dismiss" and four rows "item0" ..
// "item3". Each row, by child index: 0 "bg", 1 "icon", 2 "caption",
// 3 "progress" (0 "bar" filled, 1 "text"), 4 "reward", 5 the claim button
// "OnItemClick<row>" (UIButton, ToggleImage open yellow / closed green,
// caption "label"). Built inactive, like a stored template.
#pragma once

#include <array>

#include "platform/scene/Prefab.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class QuestDlgTemplate {
  public:
    explicit QuestDlgTemplate(pf::SpriteRegistry& sprites);

    const pf::Prefab& Prefab() const { return prefab_; }

    static constexpr const char* TEXT_TITLE = "每日任务";
    static constexpr const char* TEXT_FOOTER = "任务每日0点重置";
    static constexpr std::array<const char*, 4> CAPTIONS{"使用锤子3次", "使用刷新3次", "复活2次",
                                                         "观看视频5次"};

  private:
    pf::Prefab prefab_;
};

}  // namespace gg
