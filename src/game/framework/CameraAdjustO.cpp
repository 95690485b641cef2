/*
 * Fits an orthographic camera to narrow screens once, at start.
 */
#include "game/framework/CameraAdjustO.h"

#include "platform/core/Screen.h"
#include "platform/scene/Camera.h"

namespace gg {

void CameraAdjustO::Start() {
    pf::Camera* camera = GetComponent<pf::Camera>();
    if (camera == nullptr) camera = pf::Camera::Main();
    if (camera == nullptr) return;
    if (camera->Aspect() >= ManualWidth / ManualHeight) return;
    const pf::Screen& screen = GetScreen();
    // Half height is half width times height over width: 3.6 on 720 by 1600 gives 8.
    camera->orthographicSize = expectedFieldWidth * float(screen.Height()) / float(screen.Width());
}

}  // namespace gg
