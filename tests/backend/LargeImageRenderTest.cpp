// A screen-sized picture on a screen-sized target: SDL 2.26's software
// triangle path crashed on it (the game's background), so upright quads are
// copied instead; their slices must still meet without seams.
#include <gtest/gtest.h>

#include <cmath>

#include "TestAssets.h"
#include "UiTestScene.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace pf {
namespace {

bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.03f && std::fabs(a.g - b.g) < 0.03f &&
           std::fabs(a.b - b.b) < 0.03f;
}

TEST(LargeImageRenderTest, AFullScreenPictureAndASlicedFrameDrawWhole) {
    TestAssets assets;
    // Left half red, right half green, as large as the screen.
    assets.WritePng("large", 720, 1280,
                    {{0, 0, 360, 1280, 0xFF0000FF}, {360, 0, 360, 1280, 0x00FF00FF}});
    Runtime rt;
    HeadlessBackend::Options options;
    options.assetDir = assets.Dir();
    HeadlessBackend backend(rt, options);
    UiTestScene ui(rt);
    Image& full = ui.Box("large", {360, 640}, {720, 1280}, Color::White());
    full.SetSprite(UiTestScene::MakeSprite("large", 720, 1280));
    // Sliced with a centre narrower than its border, as the tutorial's frame.
    Sprite sliced = *UiTestScene::MakeSprite("large", 720, 1280);
    sliced.border = {300, 300, 300, 300};
    Image& frame = ui.Box("frame", {360, 300}, {607, 400}, Color::White());
    frame.SetSprite(std::make_shared<const Sprite>(sliced));
    frame.SetType(Image::Type::Sliced);
    backend.Frame();
    ASSERT_NE(backend.Render(), nullptr);

    EXPECT_TRUE(Near(backend.PixelAt(10, 10), {1, 0, 0}));
    EXPECT_TRUE(Near(backend.PixelAt(710, 1270), {0, 1, 0}));
    // The frame's centre column (3.5 px) lies in the texture's green half.
    EXPECT_TRUE(Near(backend.PixelAt(361, 980), {0, 1, 0}));
    EXPECT_TRUE(Near(backend.PixelAt(100, 980), {1, 0, 0}));
}

}  // namespace
}  // namespace pf
