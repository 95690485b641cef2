// Scales the canvas on its node with the screen: with "scale with screen
// size" and match m (0 = width, 1 = height) against a reference resolution
// Rw x Rh, scale = (W/Rw)^(1-m) * (H/Rh)^m screen pixels per canvas unit, and
// the canvas's logical size is the screen size divided by the scale.
// The canvas applies it every frame, so window resizes relayout.
#pragma once

#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

namespace pf {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{720, 1280};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // clamped to [0, 1] when used
    float scaleFactor = 1;         // for ConstantPixelSize

    // Screen pixels per canvas unit for a screen of this size (always > 0).
    float ScaleFactorFor(Vec2 screen) const;
    static float MatchScale(Vec2 screen, Vec2 reference, float match);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void RelayoutCanvas();
};

}  // namespace pf
