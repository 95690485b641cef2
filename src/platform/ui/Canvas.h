// The root of a UI tree. A root canvas is laid out in camera space: its
// rectangle is the screen in canvas units (screen size / scale factor), it
// sits at the main camera's position, and its local scale converts canvas
// units to world units (0.01 at the 720 x 1280 reference, camera size 6.4).
// Layout is refreshed on enable and every frame, and by the event system
// before it raycasts, so a resize takes effect before the next hit test.
//
// Draw order: root canvases by sortingOrder (ties in scene order), and within
// a canvas depth first, a parent before its children, later siblings on top.
// A canvas below another canvas is part of that canvas (no own sorting).
#pragma once

#include <vector>

#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

namespace pf {

class Canvas : public Component {
  public:
    int sortingOrder = 0;
    // Screen pixels per canvas unit when no CanvasScaler is enabled here.
    float scaleFactor = 1;

    bool IsRootCanvas() const;
    // Screen pixels per canvas unit, as of the last layout.
    float ScaleFactor() const { return appliedScale_; }
    // The canvas rectangle's size in canvas units.
    Vec2 LogicalSize() const;
    void Relayout();

    // Screen pixels (origin bottom-left) to the canvas's local space (origin
    // at its centre, y up, canvas units) and back.
    Vec2 ScreenToCanvasPoint(Vec2 screen) const;
    Vec2 CanvasToScreenPoint(Vec2 point) const;

    // The active, enabled root canvases under `root`, in draw order.
    // Reuses `out`'s storage.
    static void CollectRootCanvases(const Node& root, std::vector<Canvas*>& out);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    float CurrentScaleFactor(Vec2 screen) const;
    void ApplyRect(Vec2 size);
    void ApplyPlacement(float worldPerUnit);
    static void CollectFrom(const Node& node, std::vector<Canvas*>& out);

    float appliedScale_ = 1;
};

}  // namespace pf
