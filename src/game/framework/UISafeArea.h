// Fits its node's layout rectangle to the screen's safe area (anchors only,
// offsets untouched) when it starts, and again in any frame in which the
// safe area differs from the one last applied.
#pragma once

#include "platform/core/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace gg {

class UISafeArea : public pf::Component {
  public:
    // The own node's layout rectangle, taken at creation.
    pf::RectTransform* m_Panel = nullptr;
    // Screen pixels; none applied yet at construction.
    pf::Rect m_LastSafeArea{-1, -1, -1, -1};

    // Records `rect`, then anchors the panel to the screen's current safe area.
    void ApplySafeArea(pf::Rect rect);

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace gg
