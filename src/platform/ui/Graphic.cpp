/*
 * Holds a graphic's colour, material and tint, and fades the tint over time. Both cross-fades go
 * through StartFade, which records the end points that Update then blends between. Setters mark
 * the node changed only when a value differs.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/ui/CanvasGroup.h"

namespace pf {

void Graphic::MarkVisualChanged() const {
    if (GetNode()) GetNode()->MarkChanged();
}

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    MarkVisualChanged();
}

void Graphic::SetMaterial(Material material) {
    if (material == material_) return;
    material_ = material;
    MarkVisualChanged();
}

void Graphic::SetTint(Color tint) {
    // Ends a running fade even when the tint is already equal; otherwise Update would overwrite it
    // on the next frame.
    SetFading(false);
    if (tint == tint_) return;
    tint_ = tint;
    MarkVisualChanged();
}

void Graphic::CrossFadeTint(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = tint_.a;
    StartFade(target, duration, ignoreTimeScale);
}

void Graphic::CrossFadeTintAlpha(float alpha, float duration, bool ignoreTimeScale) {
    StartFade(tint_.WithAlpha(alpha), duration, ignoreTimeScale);
}

void Graphic::StartFade(Color target, float duration, bool ignoreTimeScale) {
    // Jumping to the target here also keeps fadeDuration_ above zero for the division in Update.
    if (duration <= 0 || !IsActiveAndEnabled()) {
        SetTint(target);
        return;
    }
    // Starting from the current tint lets a new fade take over midway without a jump.
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
    fadeUnscaled_ = ignoreTimeScale;
    SetFading(true);
}

void Graphic::Update() {
    if (!fading_) return;
    const Clock& clock = GetClock();
    fadeElapsed_ += fadeUnscaled_ ? clock.UnscaledDeltaTime() : clock.DeltaTime();
    // Capped at 1 so a long frame cannot overshoot: 0.05 s of a 0.1 s fade gives 0.5, and 0.12 s
    // gives 1, which ends it.
    float t = std::min(1.0f, fadeElapsed_ / fadeDuration_);
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
    SetFading(t < 1);
    MarkVisualChanged();
}

// A fade does not outlive activity: it ends where it was going.
void Graphic::OnDisable() {
    if (fading_) SetTint(fadeTo_);
}

Color Graphic::EffectiveColor() const {
    Color c = color_ * tint_;
    if (GetNode()) c.a *= CanvasGroup::InheritedAlpha(*GetNode());
    return c;
}

}  // namespace pf
