/*
 * Picks the scaler's matching side once, at start.
 */
#include "game/framework/CanvasAdjustM.h"

#include "platform/core/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace gg {

void CanvasAdjustM::Start() {
    auto* scaler = GetComponent<pf::CanvasScaler>();
    if (scaler == nullptr ||
        scaler->screenMatchMode != pf::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight)
        return;
    const pf::Screen& screen = GetScreen();
    float screenRatio = float(screen.Height()) / float(screen.Width());
    float referenceRatio = scaler->referenceResolution.y / scaler->referenceResolution.x;
    // 0 matches width, 1 height. For a 720 by 1280 reference (1.78), a 1080 by 2400 screen (2.22)
    // gets 0; equal ratios get 1.
    scaler->matchWidthOrHeight = screenRatio > referenceRatio ? 0.0f : 1.0f;
}

}  // namespace gg
