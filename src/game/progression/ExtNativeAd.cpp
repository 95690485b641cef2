#include "game/progression/ExtNativeAd.h"

#include <algorithm>

#include "game/framework/ExtUI.h"
#include "platform/core/Screen.h"
#include "platform/scene/Component.h"

namespace gg {

float ExtNativeAd::LiftY(float dialogHeight, int screenHeight, int adHeight, float contentHeight) {
    if (screenHeight <= 0) return 0;
    // The host's report is not trusted: an ad is no taller than the screen,
    // and the content never rises so far that its ribbon and close button
    // leave the screen's top.
    float ad = std::clamp(float(adHeight), 0.0f, float(screenHeight));
    float y = ad / float(screenHeight) * dialogHeight + (dialogHeight - contentHeight) * -0.5f;
    return std::min(y, (dialogHeight - contentHeight) * 0.5f - kRoomAboveContent);
}

void ExtNativeAd::Lift(const pf::Component& dialog, int adHeight, float contentHeight) {
    pf::Node* content = dialog.node().Find(kContent);
    if (content == nullptr) return;
    float y = LiftY(ExtUI::GetHeight(dialog.GetNode()), dialog.GetScreen().Height(), adHeight,
                    contentHeight);
    if (y > 0) content->SetLocalPosition({0, y, 0});
}

}  // namespace gg
