// Base of everything the UI draws (images, text labels): a colour, a
// material, whether the event system can hit it, and a tint.
//
// The tint is separate from the colour: selectables fade it for their state
// (pressed, disabled ...) and the renderer multiplies it in, so a button's
// state never overwrites the colour that game code and tweens set.
// Drawing colour: EffectiveColor() = colour x tint, alpha also x the alphas
// of all canvas groups above.
#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace pf {

class Graphic : public Component {
  public:
    enum class Material { Default, Grey, Additive };

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    Material GetMaterial() const { return material_; }
    void SetMaterial(Material material);

    Graphic() { CountAsRaycastTarget(true); }

    // The event system hits only graphics with this set (the default).
    bool RaycastTarget() const { return CountsAsRaycastTarget(); }
    void SetRaycastTarget(bool target) { CountAsRaycastTarget(target); }

    Color Tint() const { return tint_; }
    void SetTint(Color tint);
    // Fades the tint linearly to `target` over `duration` seconds, on unscaled
    // time by default. A graphic that is not active jumps to the end at once.
    void CrossFadeTint(Color target, float duration, bool ignoreTimeScale = true,
                       bool useAlpha = true);
    void CrossFadeTintAlpha(float alpha, float duration, bool ignoreTimeScale = true);
    bool IsFadingTint() const { return fading_; }

    Color EffectiveColor() const;

    // Tint fades advance here: subclasses that override these call them.
    // Without a fade it has nothing to do, so the scene calls it only while
    // one runs (a subclass's own Update is called every frame).
    using UpdatesOnDemand = Graphic;
    void Update() override;
    void OnDisable() override;

  protected:
    void MarkVisualChanged() const;

  private:
    void StartFade(Color target, float duration, bool ignoreTimeScale);
    void SetFading(bool fading) {
        fading_ = fading;
        SetUpdating(fading);
    }

    Color color_{1, 1, 1, 1};
    Color tint_{1, 1, 1, 1};
    Color fadeFrom_;
    Color fadeTo_;
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    bool fadeUnscaled_ = true;
    bool fading_ = false;
    Material material_ = Material::Default;
};

}  // namespace pf
