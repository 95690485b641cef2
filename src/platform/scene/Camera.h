// The main orthographic camera: screen pixels (origin bottom-left) to world
// units and back. Orthographic size is half the visible height in world units.
#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace pf {

class Screen;

class Camera : public Component {
  public:
    float orthographicSize = 6.4f;
    float fieldOfView = 60.0f;
    bool orthographic = true;

    // Width over height of the screen the camera renders to.
    float Aspect() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

    static Camera* Main();

    void Awake() override;
    void OnDestroy() override;

  private:
    const Screen& ScreenRef() const;
};

}  // namespace pf
