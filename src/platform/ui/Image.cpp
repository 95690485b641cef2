/*
 * Holds what an image shows and works out the quad to draw for it. Each property setter ignores an
 * unchanged value and otherwise marks the visual changed. ComputeQuad starts from the node's local
 * rectangle, fits it to the sprite's aspect if asked, then cuts it and the uv range together for a
 * linear fill, so the visible part is cropped rather than squeezed.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"

namespace pf {

void Image::SetSprite(SpriteRef sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    MarkVisualChanged();
}

void Image::SetType(Type type) {
    if (type == type_) return;
    type_ = type;
    MarkVisualChanged();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == fillMethod_) return;
    fillMethod_ = method;
    MarkVisualChanged();
}

void Image::SetFillOrigin(int origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    MarkVisualChanged();
}

void Image::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so going from 1 to 1.5 counts as no change.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    MarkVisualChanged();
}

void Image::SetPreserveAspect(bool preserve) {
    if (preserve == preserveAspect_) return;
    preserveAspect_ = preserve;
    MarkVisualChanged();
}

Vec2 Image::NativeSize() const {
    if (!sprite_ || sprite_->pixelsPerUnit <= 0) return {0, 0};
    // 64 pixels at 200 pixels per unit give 64 x 100 / 200 = 32 canvas units.
    return sprite_->PixelSize() * (100.0f / sprite_->pixelsPerUnit);
}

void Image::SetNativeSize() {
    if (!sprite_ || GetNode() == nullptr) return;
    RectTransform& rect = node().MakeRect();
    rect.SetSize(NativeSize());
    MarkVisualChanged();
}

// Shrinks one axis to the sprite's aspect, keeping the pivot point in place.
Rect Image::AspectFitted(Rect rect) const {
    Vec2 size = NativeSize();
    // These checks also keep both divisions below from dividing by zero.
    if (!preserveAspect_ || size.x <= 0 || size.y <= 0 || rect.height <= 0) return rect;
    const RectTransform* rt = node().Rect();
    Vec2 pivot = rt ? rt->Pivot() : Vec2{0.5f, 0.5f};
    float spriteRatio = size.x / size.y;
    // A 200 x 100 rectangle with a square sprite has ratio 2 > 1, so the width becomes 100; with
    // pivot 0.5, x moves right by 50 and the pivot point stays put.
    if (rect.width / rect.height > spriteRatio) {
        float w = rect.height * spriteRatio;
        rect.x += (rect.width - w) * pivot.x;
        rect.width = w;
    } else {
        float h = rect.width / spriteRatio;
        rect.y += (rect.height - h) * pivot.y;
        rect.height = h;
    }
    return rect;
}

bool Image::ComputeQuad(Rect& local, Rect& uv) const {
    const RectTransform* rt = node().Rect();
    local = AspectFitted(rt ? rt->LocalRect() : Rect{});
    uv = {0, 0, 1, 1};
    if (type_ != Type::Filled) return true;
    if (fillAmount_ < kMinVisibleFill) return false;
    if (fillMethod_ == FillMethod::Horizontal) {
        float w = local.width * fillAmount_;
        // With width 200 and fill 0.25 from the right, w is 50, x moves by 150 and uv covers 0.75
        // to 1.
        if (fillOrigin_ == kFillOriginRight) {
            local.x += local.width - w;
            uv.x = 1 - fillAmount_;
        }
        local.width = w;
        uv.width = fillAmount_;
    } else if (fillMethod_ == FillMethod::Vertical) {
        float h = local.height * fillAmount_;
        if (fillOrigin_ == kFillOriginTop) {
            local.y += local.height - h;
            uv.y = 1 - fillAmount_;
        }
        local.height = h;
        uv.height = fillAmount_;
    }
    return true;
}

}  // namespace pf
