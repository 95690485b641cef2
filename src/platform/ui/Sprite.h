// A sprite: a named rectangle of a texture with its pivot, 9-slice border
// and pixel density. A plain value; images share one through SpriteRef so a
// sprite lives as long as something shows it.
//
// The texture key names the file the backend loads (assets/sprites/<texture>.png);
// `rect` is in texture pixels with the origin at the texture's top-left, as in
// the image file.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

namespace pf {

struct Sprite {
    // Insets in pixels kept unstretched by sliced drawing.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
        constexpr bool operator==(const Border&) const = default;
    };

    std::string name;
    std::string texture;  // empty means the same as `name`
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    Border border;
    // Texture pixels per world unit; 100 makes one pixel one canvas unit at
    // the reference resolution.
    float pixelsPerUnit = 100;

    const std::string& TextureKey() const { return texture.empty() ? name : texture; }
    Vec2 PixelSize() const { return {rect.width, rect.height}; }
    bool HasBorder() const { return !(border == Border{}); }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace pf
