#include "game/framework/CameraAdjustP.h"

#include <cmath>

#include "platform/Runtime.h"
#include "platform/scene/Camera.h"

namespace gg {

void CameraAdjustP::Start() {
    pf::Camera* camera = GetComponent<pf::Camera>();
    if (camera == nullptr) return;
    const pf::Screen& screen = pf::Runtime::Current()->screen;
    float w = float(screen.Width());
    float h = float(screen.Height());
    float height = ManualHeight;
    // Single precision, then to the nearest integer with halves to even.
    if (h / w > ManualHeight / ManualWidth) height = std::nearbyint(ManualWidth / w * h);
    camera->fieldOfView = camera->fieldOfView * height / ManualHeight;
}

}  // namespace gg
