#include "game/framework/CameraAdjustP.h"

#include <cmath>

#include "platform/core/Screen.h"
#include "platform/scene/Camera.h"

namespace gg {

void CameraAdjustP::Start() {
    pf::Camera* camera = GetComponent<pf::Camera>();
    if (camera == nullptr) return;
    const pf::Screen& screen = GetScreen();
    float w = float(screen.Width());
    float h = float(screen.Height());
    float height = ManualHeight;
    // Single precision, then to the nearest integer with halves to even.
    if (h / w > ManualHeight / ManualWidth) height = std::nearbyint(ManualWidth / w * h);
    camera->fieldOfView = camera->fieldOfView * height / ManualHeight;
}

}  // namespace gg
