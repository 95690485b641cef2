/*
 * Stores the outline's colour and distance, marking the node changed only when a value really
 * differs and a node exists.
 */
#include "platform/ui/Outline.h"

namespace pf {

void Outline::SetEffectColor(Color color) {
    if (color == effectColor_) return;
    effectColor_ = color;
    if (GetNode()) GetNode()->MarkChanged();
}

void Outline::SetEffectDistance(Vec2 distance) {
    if (distance == effectDistance_) return;
    effectDistance_ = distance;
    if (GetNode()) GetNode()->MarkChanged();
}

}  // namespace pf
