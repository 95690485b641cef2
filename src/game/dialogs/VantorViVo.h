// The channel information page: five buttons that ask the host to open the
// mail form, the privacy policy, the terms of service, more games and the
// CADPA notice. Each sends one analytics event and does nothing else.
//
// On OPPO builds (identifier ending in ".nearme.gamecenter", with the dot)
// the more-games button is shown when the page starts; otherwise it keeps
// the state the scene gave it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Image.h"

namespace gg {

class VantorViVo : public pf::Component {
  public:
    static constexpr const char* OPPO_SUFFIX = ".nearme.gamecenter";

    // Scene setting: the more-games button; may be none.
    pf::Weak<pf::Image> btnMore;

    void Start() override;

    void OnBtnMail();
    void OnBtnPrivacy();
    void OnBtnTermService();
    void OnBtnMore();
    void OnCADPA();

  private:
    static void Analy(const char* category);
};

}  // namespace gg
