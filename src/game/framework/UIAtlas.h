// A holder of a background image, a label and an icon (coin and prize displays).
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gg {

class UIAtlas : public pf::Component {
  public:
    // Scene settings; each may be none.
    pf::Weak<pf::Image> bg;
    pf::Weak<pf::Text> label;
    pf::Weak<pf::Image> icon;

    void SetText(const std::string& text) {
        if (label) label->SetText(text);
    }
};

}  // namespace gg
