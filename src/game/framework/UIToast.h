// One toast on screen: a label in a canvas group that fades in (0.3 s),
// holds (1.5 s), fades out (0.3 s) and then removes itself, on unscaled
// time, so toasts come and go while the game's time scale is 0.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"

namespace pf {
class CanvasGroup;
class Text;
}  // namespace pf

namespace gg {

class UIToast : public pf::Component {
  public:
    static constexpr float kFadeIn = 0.3f;
    static constexpr float kHold = 1.5f;
    static constexpr float kFadeOut = 0.3f;

    // Template settings.
    pf::Text* label = nullptr;
    pf::CanvasGroup* canvas = nullptr;

    void SetLabel(const std::string& msg);
    // Removes the toast now, without its fade-out; errors are logged.
    void Destroy();

    void Start() override;

  private:
    pf::Sequence tween;
};

}  // namespace gg
