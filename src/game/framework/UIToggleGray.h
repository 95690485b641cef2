// Greys out a set of images and labels and restores them: images swap to
// the grey material, labels turn white without their outline; restoring
// brings back the default material and the label colours recorded at creation.
#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gg {

class UIToggleGray : public pf::Component {
  public:
    // Scene settings.
    std::vector<pf::Weak<pf::Image>> images;
    std::vector<pf::Weak<pf::Text>> labels;
    // The labels' colours at creation, in the order of `labels`.
    std::vector<pf::Color> lblColor;

    // true restores, false greys.
    void Toggle(bool enable);

    void Awake() override { RecordColors(); }

  private:
    void RecordColors();
    static void SetOutline(pf::Text& label, bool enabled);
};

}  // namespace gg
