// An image: a sprite drawn into the node's rectangle, simple (stretched),
// sliced (9-slice by the sprite's border) or filled (a fraction of it shown).
// With no sprite it draws a plain rectangle of its colour.
#pragma once

#include "platform/core/Rect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace pf {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    static constexpr int kFillOriginLeft = 0;
    static constexpr int kFillOriginRight = 1;
    static constexpr int kFillOriginBottom = 0;
    static constexpr int kFillOriginTop = 1;
    // Fill below this draws nothing.
    static constexpr float kMinVisibleFill = 0.001f;

    const SpriteRef& GetSprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite);

    Type GetType() const { return type_; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    int GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool GetFillClockwise() const { return fillClockwise_; }
    float GetFillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    void SetPreserveAspect(bool preserve);

    // The sprite's size in canvas units (pixels x 100 / pixelsPerUnit);
    // zero without a sprite.
    Vec2 NativeSize() const;
    // Sizes the node's rectangle to NativeSize(); nothing without a sprite.
    void SetNativeSize();

    // What a simple or linearly filled image draws: `local` is the part of
    // the node's local rectangle covered, `uv` the matching part of the
    // sprite as fractions (0..1, y up). False when nothing is drawn (fill
    // below kMinVisibleFill). Radial fills report the whole rectangle; the
    // renderer cuts the wedge.
    bool ComputeQuad(Rect& local, Rect& uv) const;

  private:
    Rect AspectFitted(Rect rect) const;

    SpriteRef sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace pf
