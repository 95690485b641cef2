/*
 * Checks how a canvas takes its size from the screen: the scale factor, the logical size that
 * results, and the mapping between canvas, world and screen through the camera. The fixture makes
 * a camera and a canvas with a scaler. Layout happens in the frame loop, so a test first sets the
 * screen, scaler or camera, then runs a frame and only then reads the result. The parameterized
 * test covers the scaling rule over several screens, the others cover resizing, camera movement
 * and a canvas whose scaler is off.
 */
#include <gtest/gtest.h>

#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIGeometry.h"
#include "tests/platform/RuntimeFixture.h"

namespace pf::test {
namespace {

// For values in pixels or canvas units; checks in world units use tighter limits.
constexpr float kEps = 1e-3f;

// Input is the screen size and the match weight, output the scale and the logical size, which is
// the screen size divided by the scale.
struct ScalerCase {
    int width;
    int height;
    float match;
    float scale;
    Vec2 logical;
};

class ScalerFixture : public RuntimeFixture {
  protected:
    void SetUp() override {
        Node* cam = runtime.scene.CreateNode("Main Camera");
        cam->AddComponent<Camera>();
        Node* node = runtime.scene.CreateNode("Canvas");
        canvas = node->AddComponent<Canvas>();
        scaler = node->AddComponent<CanvasScaler>();
    }
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

class CanvasScalerTest : public ScalerFixture, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTest, CanvasSpansTheScreenInCanvasUnits) {
    const ScalerCase& c = GetParam();
    runtime.screen.SetSize(c.width, c.height);
    scaler->matchWidthOrHeight = c.match;
    RunFrames(1);

    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, kEps);
    EXPECT_NEAR(canvas->LogicalSize().x, c.logical.x, kEps);
    EXPECT_NEAR(canvas->LogicalSize().y, c.logical.y, kEps);
    // Camera size 6.4: the canvas height maps onto 12.8 world units.
    EXPECT_NEAR(canvas->GetNode()->LocalScale().x, 12.8f / c.logical.y, 1e-6f);
    // Takes the canvas through the camera back to pixels. World scale and camera size must cancel
    // out, so that it covers the screen exactly.
    Rect onScreen = UIGeometry::ScreenRect(*canvas->GetNode());
    EXPECT_NEAR(onScreen.x, 0, kEps);
    EXPECT_NEAR(onScreen.y, 0, kEps);
    EXPECT_NEAR(onScreen.width, float(c.width), kEps);
    EXPECT_NEAR(onScreen.height, float(c.height), kEps);

    // A 100-unit square pinned to the top-right corner is 100 x scale pixels there.
    Node* corner = canvas->GetNode()->CreateChild("corner");
    RectTransform& rect = corner->MakeRect();
    // Anchor and pivot are both the top-right corner and there is no offset, so the two corners
    // coincide. At scale 1.5 the square is 150 pixels wide. No further frame is run before it is
    // read.
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({100, 100});
    Rect cornerOnScreen = UIGeometry::ScreenRect(*corner);
    EXPECT_NEAR(cornerOnScreen.XMax(), float(c.width), kEps);
    EXPECT_NEAR(cornerOnScreen.YMax(), float(c.height), kEps);
    EXPECT_NEAR(cornerOnScreen.width, 100 * c.scale, kEps);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerTest,
    ::testing::Values(ScalerCase{720, 1280, 0, 1, {720, 1280}},
                      ScalerCase{720, 1280, 1, 1, {720, 1280}},
                      ScalerCase{1080, 1920, 0, 1.5f, {720, 1280}},
                      ScalerCase{1080, 1920, 1, 1.5f, {720, 1280}},
                      ScalerCase{1080, 2400, 0, 1.5f, {720, 1600}},
                      ScalerCase{1080, 2400, 1, 1.875f, {576, 1280}},
                      ScalerCase{1536, 2048, 0, 1536.0f / 720, {720, 960}},
                      ScalerCase{1536, 2048, 1, 1.6f, {960, 1280}},
                      ScalerCase{1080, 2400, 0.5f, 1.6770509f, {643.9876f, 1431.0835f}}));

class CanvasLayoutTest : public ScalerFixture {};

TEST_F(CanvasLayoutTest, ResizeRelayoutsOnTheNextFrameAndSteadyLayoutChangesNothing) {
    RunFrames(1);
    EXPECT_NEAR(canvas->LogicalSize().y, 1280, kEps);
    runtime.screen.SetSize(1080, 2400);
    RunFrames(1);
    EXPECT_NEAR(canvas->LogicalSize().x, 720, kEps);
    EXPECT_NEAR(canvas->LogicalSize().y, 1600, kEps);
    // Clears the mark left by the resize, so that the check below sees just the two steady frames.
    runtime.scene.ConsumeChanged();
    RunFrames(2);
    EXPECT_FALSE(runtime.scene.ConsumeChanged()) << "an unchanged layout must not dirty the scene";
}

TEST_F(CanvasLayoutTest, CanvasFollowsTheCameraAndConvertsPoints) {
    runtime.screen.SetSize(1080, 2400);
    runtime.mainCamera->GetNode()->SetLocalPosition({3, -2, -10});
    RunFrames(1);
    Vec3 world = canvas->GetNode()->WorldPosition();
    EXPECT_NEAR(world.x, 3, 1e-5f);
    EXPECT_NEAR(world.y, -2, 1e-5f);

    // Canvas points count from the centre. At scale 1.5 the canvas is 720 x 1600, so the screen's
    // corner is (-360, -800); the other way, 360 x 1.5 + 540 = 1080.
    Vec2 bottomLeft = canvas->ScreenToCanvasPoint({0, 0});
    EXPECT_NEAR(bottomLeft.x, -360, kEps);
    EXPECT_NEAR(bottomLeft.y, -800, kEps);
    Vec2 back = canvas->CanvasToScreenPoint({360, 800});
    EXPECT_NEAR(back.x, 1080, kEps);
    EXPECT_NEAR(back.y, 2400, kEps);
}

TEST_F(CanvasLayoutTest, WithoutScalerTheCanvasUsesItsOwnScaleFactor) {
    // Switched off before the first frame, so the factor set by hand stands: 720 / 2 = 360 and
    // 1280 / 2 = 640.
    scaler->SetEnabled(false);
    canvas->scaleFactor = 2;
    RunFrames(1);
    EXPECT_NEAR(canvas->LogicalSize().x, 360, kEps);
    EXPECT_NEAR(canvas->LogicalSize().y, 640, kEps);
}

}  // namespace
}  // namespace pf::test
