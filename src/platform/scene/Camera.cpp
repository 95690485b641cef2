/*
 * Maps between screen pixels and world units around the camera node's position, reading the screen
 * size afresh on each call, and registers the main camera in the scene's services.
 */
#include "platform/scene/Camera.h"

#include "platform/Runtime.h"

namespace pf {

const Screen& Camera::ScreenRef() const {
    return *Services().screen;
}

float Camera::Aspect() const {
    const Screen& s = ScreenRef();
    return float(s.Width()) / float(s.Height());
}

float Camera::PixelsPerUnit() const {
    return float(ScreenRef().Height()) / (2 * orthographicSize);
}

// With size 6.4 on a 720 by 1280 screen there are 1280 / 12.8 = 100 pixels per unit, so x = 460
// lies (460 - 360) / 100 = 1 unit right of the center.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Screen& s = ScreenRef();
    Vec3 center = GetNode()->WorldPosition();
    float ppu = PixelsPerUnit();
    return {center.x + (screen.x - s.Width() / 2.0f) / ppu,
            center.y + (screen.y - s.Height() / 2.0f) / ppu, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Screen& s = ScreenRef();
    Vec3 center = GetNode()->WorldPosition();
    float ppu = PixelsPerUnit();
    return {(world.x - center.x) * ppu + s.Width() / 2.0f,
            (world.y - center.y) * ppu + s.Height() / 2.0f, world.z};
}

Camera* Camera::Main() {
    Runtime* rt = Runtime::Current();
    return rt ? rt->mainCamera.Get() : nullptr;
}

void Camera::Awake() {
    Weak<Camera>* main = Services().mainCamera;
    if (main && !*main) *main = this;
}

void Camera::OnDestroy() {}

}  // namespace pf
