/*
 * Sets a screen size, adds an adjuster beside a canvas scaler or camera, runs one frame and reads
 * the value the adjuster left. The adjusters do their work within that first frame, so the screen
 * size and the fields they use must be set before it. The expected numbers follow from comparing
 * the screen's shape with a 720 by 1280 reference.
 */
#include "game/framework/CameraAdjustO.h"
#include "game/framework/CameraAdjustP.h"
#include "game/framework/CanvasAdjustM.h"
#include "platform/scene/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/platform/RuntimeFixture.h"

namespace gg {
namespace {

// What `expected` means depends on the test: the scaler's match value, a factor on the field of
// view, or an orthographic size.
struct ScreenCase {
    int width;
    int height;
    float expected;
};

class AdjustersTest : public pf::test::RuntimeFixture {
  protected:
    void SetScreen(const ScreenCase& c) { runtime.screen.SetSize(c.width, c.height); }
};

TEST_F(AdjustersTest, CanvasAdjustMFitsTheWidthOnlyOnScreensTallerThanTheReference) {
    // The reference shape itself still gives 1, at 720x1280 and at 1080x1920. One more pixel of
    // height, 720x1281, tips it to 0.
    const ScreenCase cases[] = {
        {1080, 2400, 0}, {1536, 2048, 1}, {720, 1280, 1}, {1080, 1920, 1}, {720, 1281, 0}};
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.height);
        SetScreen(c);
        pf::Node* node = runtime.scene.CreateNode("Canvas");
        auto* scaler = node->AddComponent<pf::CanvasScaler>();
        // Halfway is neither of the two results, so an adjuster that did nothing would fail in all
        // cases.
        scaler->matchWidthOrHeight = 0.5f;
        node->AddComponent<CanvasAdjustM>();
        RunFrames(1);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.expected);
    }
}

TEST_F(AdjustersTest, CanvasAdjustMLeavesOtherMatchModesAndMissingScalersAlone) {
    runtime.screen.SetSize(1080, 2400);
    pf::Node* node = runtime.scene.CreateNode("Canvas");
    auto* scaler = node->AddComponent<pf::CanvasScaler>();
    scaler->screenMatchMode = pf::CanvasScaler::ScreenMatchMode::Expand;
    scaler->matchWidthOrHeight = 0.5f;
    node->AddComponent<CanvasAdjustM>();
    // This node has no scaler at all; the frame has to run through without one.
    runtime.scene.CreateNode("bare")->AddComponent<CanvasAdjustM>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);
}

TEST_F(AdjustersTest, CameraAdjustPWidensTheFieldOfViewOnTallScreens) {
    // expected: the factor applied to the field of view.
    const ScreenCase cases[] = {
        {1080, 2400, 1600.0f / 1280}, {1080, 1920, 1}, {1536, 2048, 1},
        {1080, 2401, 1601.0f / 1280},  // 1600.67 rounds up
        {1440, 2561, 1280.0f / 1280},  // 1280.5: half to even
        {1440, 2563, 1282.0f / 1280},  // 1281.5: half to even
    };
    // The height is scaled to a width of 720, rounded to a whole number and divided by 1280. For
    // 1080x2400 that is 720 * 2400 / 1080 = 1600, a factor of 1.25, so 60 degrees becomes 75.
    // 1536x2048 scales to 960, below 1280, and keeps its angle.
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.height);
        SetScreen(c);
        pf::Node* node = runtime.scene.CreateNode("Camera3D");
        auto* camera = node->AddComponent<pf::Camera>();
        camera->orthographic = false;
        camera->fieldOfView = 60;
        node->AddComponent<CameraAdjustP>();
        RunFrames(1);
        EXPECT_FLOAT_EQ(camera->fieldOfView, 60 * c.expected);
    }
}

TEST_F(AdjustersTest, CameraAdjustOKeepsTheHalfWidthOnNarrowScreens) {
    // expected: the orthographic size afterwards (6.4 as set in the scene).
    const ScreenCase cases[] = {{1080, 2400, 8}, {720, 1280, 6.4f}, {1536, 2048, 6.4f}};
    // A size of 6.4 at 9:16 shows a half width of 3.6. Keeping that on 1080x2400 needs 3.6 * 2400
    // / 1080 = 8. The wider 1536x2048 already shows more than 3.6, so its size is left alone.
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.height);
        SetScreen(c);
        pf::Node* node = runtime.scene.CreateNode("Camera");
        auto* camera = node->AddComponent<pf::Camera>();
        node->AddComponent<CameraAdjustO>();
        RunFrames(1);
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.expected);
        // Removed at once so that this camera and its adjuster are gone before the next screen
        // size is set.
        pf::Node::DestroyImmediate(node);
    }
}

TEST_F(AdjustersTest, CameraAdjustOFallsBackToTheMainCamera) {
    runtime.screen.SetSize(1080, 2400);
    auto* main = runtime.scene.CreateNode("Main")->AddComponent<pf::Camera>();
    ASSERT_EQ(pf::Camera::Main(), main);
    auto* adjust = runtime.scene.CreateNode("Adjust")->AddComponent<CameraAdjustO>();
    // The adjuster sits on a node without a camera, so the main camera is changed. The field is a
    // half width: 4.5 * 2400 / 1080 = 10.
    adjust->expectedFieldWidth = 4.5f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(main->orthographicSize, 10);
}

}  // namespace
}  // namespace gg
