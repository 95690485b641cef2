// A runtime with a main camera and a 720 x 1280 canvas (one canvas unit to a
// screen pixel, origin at the screen centre), and helpers to place boxes and
// drive the pointer.
#pragma once

#include <string>

#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIGeometry.h"
#include "tests/platform/RuntimeFixture.h"

namespace pf::test {

class UIFixture : public RuntimeFixture {
  protected:
    void SetUp() override {
        Node* cam = runtime.scene.CreateNode("Main Camera");
        cam->SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        canvas = MakeCanvas("Canvas");
    }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Node* node = runtime.scene.CreateNode(name);
        Canvas* c = node->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        node->AddComponent<CanvasScaler>();
        c->Relayout();
        return c;
    }

    // A box with an image, centred at `center` (canvas units from the parent's
    // centre).
    Node* Box(Node* parent, const std::string& name, Vec2 center, Vec2 size) {
        Node* node = parent->CreateChild(name);
        RectTransform& rect = node->MakeRect();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        node->AddComponent<Image>();
        return node;
    }
    Node* Box(const std::string& name, Vec2 center, Vec2 size) {
        return Box(canvas->GetNode(), name, center, size);
    }

    // Canvas point to screen pixels for the 720 x 1280 reference screen.
    static Vec2 Screen(Vec2 canvasPoint) { return canvasPoint + Vec2{360, 640}; }
    static Vec2 CenterOf(const Node* node) { return UIGeometry::ScreenRect(*node).Center(); }

    void Tap(Vec2 screen) {
        runtime.events.PointerDown(screen);
        runtime.events.PointerUp(screen);
    }

    Canvas* canvas = nullptr;
};

}  // namespace pf::test
