/*
 * Computes the canvas scale from the screen size and the chosen mode, and has the canvas on the
 * same node lay itself out again when the scaler is enabled or disabled.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"

namespace pf {

float CanvasScaler::MatchScale(Vec2 screen, Vec2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0) return 1;
    float m = std::clamp(match, 0.0f, 1.0f);
    // A weighted geometric mean of both ratios: 1440 x 1280 against 720 x 1280 with m = 0.5 gives
    // sqrt(2) * 1, about 1.41.
    return std::pow(screen.x / reference.x, 1 - m) * std::pow(screen.y / reference.y, m);
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    float scale = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
        Vec2 ref = referenceResolution;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight:
                scale = MatchScale(screen, ref, matchWidthOrHeight);
                break;
            case ScreenMatchMode::Expand:
                // The smaller ratio keeps the canvas at least as large as the reference on both
                // axes; for 1440 x 1280 against 720 x 1280 it is 1, while Shrink takes 2.
                scale = std::min(screen.x / ref.x, screen.y / ref.y);
                break;
            case ScreenMatchMode::Shrink:
                scale = std::max(screen.x / ref.x, screen.y / ref.y);
                break;
        }
    }
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

void CanvasScaler::Awake() {
    if (GetComponent<Canvas>() == nullptr) {
        Log::Error("CanvasScaler: '" + Name() + "' has no Canvas on its node; add one");
    }
}

void CanvasScaler::RelayoutCanvas() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->Relayout();
}

void CanvasScaler::OnEnable() {
    RelayoutCanvas();
}

void CanvasScaler::OnDisable() {
    RelayoutCanvas();
}

}  // namespace pf
