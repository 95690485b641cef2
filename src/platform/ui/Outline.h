// An outline drawn around the text label on the same node; switching the
// component off removes the outline (greyed-out labels do that).
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

namespace pf {

class Outline : public Component {
  public:
    Color GetEffectColor() const { return effectColor_; }
    void SetEffectColor(Color color);
    // Canvas units; the outline is drawn at (±x, ±y) around the glyphs.
    Vec2 GetEffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vec2 distance);
    // The outline's alpha is multiplied by the label's drawing alpha.
    bool useGraphicAlpha = true;

  private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vec2 effectDistance_{1, -1};
};

}  // namespace pf
