/*
 * Converts the pointer's current screen position to world space on demand.
 */
#include "platform/ui/PointerEventData.h"

#include "platform/ui/UIGeometry.h"

namespace pf {

Vec3 PointerEventData::WorldPosition() const {
    return UIGeometry::ScreenToWorld(position);
}

}  // namespace pf
