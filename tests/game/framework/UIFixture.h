// A runtime with a recording mixer and a root canvas at the 720 x 1280
// reference (one canvas unit per screen pixel), with helpers to build UI
// nodes and to drive the pointer through the event system.
#pragma once

#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "tests/game/framework/SoundFixture.h"

namespace gg::test {

class UIFixture : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        canvasNode = runtime.scene.CreateNode("Canvas");
        canvasNode->AddComponent<pf::Canvas>();
        canvasNode->AddComponent<pf::CanvasScaler>();
    }

    // A centred UI node of `size` canvas units under `parent` (the canvas by default).
    pf::Node* UINode(const std::string& name, pf::Vec2 size = {200, 100},
                     pf::Node* parent = nullptr) {
        pf::Node* node = (parent ? parent : canvasNode)->CreateChild(name);
        node->MakeRect().SetSize(size);
        return node;
    }
    pf::Image* ImageNode(const std::string& name, pf::Node* parent = nullptr) {
        return UINode(name, {200, 100}, parent)->AddComponent<pf::Image>();
    }

    void Pointer(pf::InputEvent::Type type, pf::Vec2 at) {
        runtime.QueueInput({type, at, pf::Key::Escape, false});
        RunFrames(1);
    }
    void Press(pf::Vec2 at = kCentre) { Pointer(pf::InputEvent::Type::PointerDown, at); }
    void Move(pf::Vec2 at) { Pointer(pf::InputEvent::Type::PointerMove, at); }
    void Release(pf::Vec2 at = kCentre) { Pointer(pf::InputEvent::Type::PointerUp, at); }

    static constexpr pf::Vec2 kCentre{360, 640};
    pf::Node* canvasNode = nullptr;
};

inline void ExpectColorNear(pf::Color actual, pf::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

}  // namespace gg::test
