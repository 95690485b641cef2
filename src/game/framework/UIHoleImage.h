// A holder of three images for scene data: the icon, its mask and its grey copy.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Image.h"

namespace gg {

class UIHoleImage : public pf::Component {
  public:
    pf::Weak<pf::Image> ico;
    pf::Weak<pf::Image> mask;
    pf::Weak<pf::Image> gray;
};

}  // namespace gg
