// An image that shows one of two sprites for an on/off state; the image's
// node is shown exactly when the state has a sprite.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace gg {

class ToggleImage : public pf::Component {
  public:
    // Scene settings; either sprite may be none.
    pf::SpriteRef open;
    pf::SpriteRef close;
    // None: the image on this node, found on first use and remembered.
    pf::Weak<pf::Image> img;

    bool isOn() const { return _isOpen; }
    // Records the state and shows it.
    void SetIsOn(bool value);
    // Shows a state without recording it.
    void SetOpen(bool isOpen);

  private:
    bool _isOpen = false;
};

}  // namespace gg
