// The channel information page ("VantorViVo"): a full-screen node carrying
// the page component, with the buttons "OnBtnMail", "OnBtnPrivacy",
// "OnBtnTermService", "OnCADPA", the more-games button `btnMore` (hidden
// until the OPPO rule shows it) and "btnClose", which hides the page.
// Built inactive; whoever holds it activates it to open it.
#pragma once

#include "platform/scene/Prefab.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class ChannelPageTemplate {
  public:
    explicit ChannelPageTemplate(pf::SpriteRegistry& sprites);

    const pf::Prefab& Prefab() const { return prefab_; }

    static constexpr const char* NAME = "VantorViVo";
    static constexpr const char* TEXT_TITLE = "关于我们";
    static constexpr const char* TEXT_MAIL = "联系我们";
    static constexpr const char* TEXT_PRIVACY = "隐私政策";
    static constexpr const char* TEXT_TERMS = "用户协议";
    static constexpr const char* TEXT_CADPA = "适龄提示";
    static constexpr const char* TEXT_MORE = "更多游戏";

  private:
    pf::Prefab prefab_;
};

}  // namespace gg
