#include "platform/ui/PointerEventData.h"

#include "platform/ui/UIGeometry.h"

namespace pf {

Vec3 PointerEventData::WorldPosition() const {
    return UIGeometry::ScreenToWorld(position);
}

Vec3 PointerEventData::PressWorldPosition() const {
    return UIGeometry::ScreenToWorld(pressPosition);
}

}  // namespace pf
