// The statistics page's template ("StatsDlg"): a 600 x 820 panel "Content"
// with the title ribbon, the close button "Dismiss" and ten tiles
// "stat0" .. "stat9" in two columns, each a recessed box with its caption
// and its value label "value". Built inactive, like a stored template.
#pragma once

#include <array>

#include "platform/scene/Prefab.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class StatsDlgTemplate {
  public:
    explicit StatsDlgTemplate(pf::SpriteRegistry& sprites);

    const pf::Prefab& Prefab() const { return prefab_; }

    static constexpr float CONTENT_HEIGHT = 820;
    static constexpr const char* TEXT_TITLE = "数据统计";
    static constexpr std::array<const char*, 10> CAPTIONS{
        "游戏局数", "最高分",   "近20局平均", "累计消除行", "单次最多消除",
        "最长一局", "复活次数", "锤子使用",   "刷新使用",   "游戏时长"};

  private:
    pf::Prefab prefab_;
};

}  // namespace gg
