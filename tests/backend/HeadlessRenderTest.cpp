/*
 * Draws small UI scenes without a window and checks single pixels of the result. A test places
 * nodes in a UiTestScene, runs a frame so layout and updates settle, then renders and reads back
 * pixels at points given in canvas units. Tables of cases build a new runtime, backend and scene
 * for each row and share only the texture files. Texture loading is checked through the captured
 * log and saved screenshots by decoding the file again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestAssets.h"
#include "UiTestScene.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/UiDrawer.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"

namespace pf {
namespace {

// The 720 x 1280 canvas drawn at 144 x 256: five canvas units to a pixel.
class HeadlessRenderTest : public testing::Test {
  protected:
    // The backend needs the asset folder and the scene needs rt, so assets and rt have to be
    // declared before them.
    HeadlessRenderTest() : backend(rt, Options(assets)), ui(rt) {}
    static HeadlessBackend::Options Options(const TestAssets& assets) {
        HeadlessBackend::Options o;
        o.width = 144;
        o.height = 256;
        o.assetDir = assets.Dir();
        return o;
    }
    // Frame runs the scene and Render draws it, so changes made by a test show only after both.
    void Render() {
        backend.Frame();
        ASSERT_NE(backend.Render(), nullptr);
    }
    // The pixel under canvas point (x, y).
    Color At(float x, float y) { return backend.PixelAt(int(x / 5), int((1280 - y) / 5)); }
    // 0.03 is about 7 steps of 255, which leaves room for rounding in blending. Alpha is not
    // compared.
    static bool Near(Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.03f && std::fabs(a.g - b.g) < 0.03f &&
               std::fabs(a.b - b.b) < 0.03f;
    }
    // The sprite is 8 x 8 whatever the box size, so the texture is stretched over the box.
    Image& SpriteBox(const char* texture, Vec2 center, Vec2 size) {
        Image& image = ui.Box(texture, center, size, Color::White());
        image.SetSprite(UiTestScene::MakeSprite(texture, 8, 8));
        return image;
    }

    TestAssets assets;
    Runtime rt;
    HeadlessBackend backend;
    UiTestScene ui;
};

const Color kRed{1, 0, 0};
const Color kGreen{0, 1, 0};
const Color kBlue{0, 0, 1};
const Color kBlack{0, 0, 0};

TEST_F(HeadlessRenderTest, LaterSiblingsDrawOnTopAndGroupAlphaMultipliesDown) {
    ui.Box("under", {200, 640}, {300, 300}, kRed);
    ui.Box("over", {200, 640}, {100, 100}, kGreen);
    Node& group = ui.Place("group", {540, 640}, {300, 300});
    group.AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Node& inner = ui.Place("inner", {150, 150}, {300, 300}, &group);
    inner.AddComponent<Image>()->SetColor(kBlue.WithAlpha(0.5f));
    Render();
    // The red box spans x 50 to 350 and the green one 150 to 250, so only red lies under x = 100.
    EXPECT_TRUE(Near(At(100, 640), kRed));
    EXPECT_TRUE(Near(At(200, 640), kGreen));
    // The group's 0.5 times the image's own 0.5 leaves a quarter of the blue over black.
    EXPECT_TRUE(Near(At(540, 640), Color(0, 0, 0.25f)));
}

TEST_F(HeadlessRenderTest, SpritesShowTheirRegionWithMaterialsAndTransforms) {
    // Each row is one change to a 200 x 200 box whose texture is red on the left and green on the
    // right. A quarter turn is counter-clockwise, so the red half at (-50, 0) ends up below the
    // centre, at (0, -50).
    struct Case {
        const char* what;
        void (*setup)(Image&);
        Vec2 probe;  // offset from the image centre, canvas units
        Color expected;
    } cases[] = {
        {"simple, left", [](Image&) {}, {-50, 0}, kRed},
        {"simple, right", [](Image&) {}, {50, 0}, kGreen},
        {"grey material",
         [](Image& i) { i.SetMaterial(Graphic::Material::Grey); },
         {-50, 0},
         Color(0.3f, 0.3f, 0.3f)},
        {"tinted colour",
         [](Image& i) {
             // The tint multiplies each channel: red 1 * 0.5 gives 0.5, and green and blue stay 0.
             i.SetColor({0.5f, 1, 1, 1});
         },
         {-50, 0},
         Color(0.5f, 0, 0)},
        {"rotated a quarter turn",
         [](Image& i) { i.node().SetLocalRotationZ(90); },
         {0, -50},
         kRed},
        {"rotated, other half", [](Image& i) { i.node().SetLocalRotationZ(90); }, {0, 50}, kGreen},
        {"scaled",
         [](Image& i) {
             // Unscaled, the box ends 100 units left of its centre, so the probe at -150 hits it
             // only if the scale is applied.
             i.node().SetLocalScale({2, 2, 1});
         },
         {-150, 0},
         kRed},
        {"pivot at the lower-left",
         [](Image& i) {
             // The box now starts at its position and reaches 200 units right and up. The probe at
             // 50 falls in its red half; around a central pivot it would be green.
             i.node().Rect()->SetPivot({0, 0});
         },
         {50, 50},
         kRed},
        // Filled: the texture is cropped with the fill, never squeezed.
        {"filled half from the left",
         [](Image& i) {
             i.SetType(Image::Type::Filled);
             // The fill ends at the centre. A probe at -10 is still in the red half of a cropped
             // texture, but would be green if the whole texture were squeezed into the fill.
             i.SetFillAmount(0.5f);
         },
         {-10, 0},
         kRed},
        {"filled half, beyond the fill",
         [](Image& i) {
             i.SetType(Image::Type::Filled);
             i.SetFillAmount(0.5f);
         },
         {50, 0},
         kBlack},
        {"filled below the visible minimum",
         [](Image& i) {
             i.SetType(Image::Type::Filled);
             // 0.0005 of 200 units is 0.1 unit, a fiftieth of a pixel, so nothing should be drawn.
             i.SetFillAmount(0.0005f);
         },
         {-90, 0},
         kBlack},
        {"radial half from the bottom, clockwise",
         [](Image& i) {
             i.SetType(Image::Type::Filled);
             i.SetFillMethod(Image::FillMethod::Radial360);
             // Origin and direction are left at their defaults. Clockwise from the bottom goes up
             // the left side first, so half a turn covers the left half and leaves the right side
             // black.
             i.SetFillAmount(0.5f);
         },
         {-50, 50},
         kRed},
        {"radial half, the other side",
         [](Image& i) {
             i.SetType(Image::Type::Filled);
             i.SetFillMethod(Image::FillMethod::Radial360);
             i.SetFillAmount(0.5f);
         },
         {50, 50},
         kBlack},
    };
    for (const Case& c : cases) {
        Runtime caseRt;
        HeadlessBackend caseBackend(caseRt, Options(assets));
        UiTestScene scene(caseRt);
        Image& image = scene.Box("halves", {360, 640}, {200, 200}, Color::White());
        image.SetSprite(UiTestScene::MakeSprite("halves", 8, 8));
        c.setup(image);
        caseBackend.Frame();
        ASSERT_NE(caseBackend.Render(), nullptr);
        Vec2 p = Vec2{360, 640} + c.probe;
        // Pixel rows count from the top and canvas y from the bottom: the centre (360, 640) is
        // pixel (72, 128).
        Color got = caseBackend.PixelAt(int(p.x / 5), int((1280 - p.y) / 5));
        EXPECT_TRUE(Near(got, c.expected))
            << c.what << ": got " << got.r << "," << got.g << "," << got.b;
    }
}

TEST_F(HeadlessRenderTest, AdditiveMaterialAddsToWhatIsBelow) {
    ui.Box("below", {360, 640}, {400, 400}, kBlue);
    SpriteBox("red", {360, 640}, {200, 200}).SetMaterial(Graphic::Material::Additive);
    Render();
    // Plain blending would show pure red here; the blue survives only because the channels are
    // added.
    EXPECT_TRUE(Near(At(360, 640), Color(1, 0, 1)));
}

TEST_F(HeadlessRenderTest, SlicedImageKeepsItsBorderAndStretchesTheCentre) {
    // 30 x 30: a 10-pixel red frame around green.
    assets.WritePng("ring", 30, 30, {{0, 0, 30, 30, 0xFF0000FF}, {10, 10, 10, 10, 0x00FF00FF}});
    struct Case {
        Image::Type type;
        // Stretched as a simple image, the 10-pixel frame becomes 10 * 400 / 30 = 133 units wide,
        // so 100 units in is still red. Sliced, it keeps its width and the point is in the green
        // centre.
        Color atQuarter;  // 100 units in from the left edge of a 400-unit box
    } cases[] = {{Image::Type::Sliced, kGreen}, {Image::Type::Simple, kRed}};
    for (const Case& c : cases) {
        Runtime caseRt;
        HeadlessBackend caseBackend(caseRt, Options(assets));
        UiTestScene scene(caseRt);
        pf::Sprite ring;
        ring.name = "ring";
        ring.rect = {0, 0, 30, 30};
        ring.border = {10, 10, 10, 10};
        Image& image = scene.Box("ring", {360, 640}, {400, 400}, Color::White());
        image.SetSprite(std::make_shared<const pf::Sprite>(ring));
        image.SetType(c.type);
        caseBackend.Frame();
        caseBackend.Render();
        // 160 is the box's left edge, 360 - 200. The row is halfway up the canvas, so it needs no
        // flip.
        EXPECT_TRUE(Near(caseBackend.PixelAt((160 + 100) / 5, 640 / 5), c.atQuarter))
            << int(c.type);
        EXPECT_TRUE(Near(caseBackend.PixelAt((160 + 3) / 5, 640 / 5), kRed)) << int(c.type);
    }
}

TEST_F(HeadlessRenderTest, MissingTextureLogsOnceAndDrawsAPlainRectangle) {
    LogCapture log;
    SpriteBox("no_such_texture", {360, 640}, {200, 200}).SetColor(kBlue);
    Render();
    // The second draw shows that the failed load is remembered and not tried, or logged, again.
    Render();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("no_such_texture"));
    EXPECT_TRUE(Near(At(360, 640), kBlue));
}

// A faded-out image (a praise before its clear) draws nothing, so its texture
// is neither prefetched for the first frame nor loaded until the image shows.
TEST_F(HeadlessRenderTest, AFadedOutImageLoadsItsTextureWhenItShows) {
    SpriteBox("halves", {100, 100}, {50, 50});
    Image& red = SpriteBox("red", {360, 640}, {200, 200});
    red.SetAlpha(0);
    Image& missing = SpriteBox("no_such_texture", {360, 300}, {100, 100});
    missing.SetAlpha(0);
    Node& group = ui.Place("group", {600, 1000}, {100, 100});
    group.AddComponent<CanvasGroup>()->SetAlpha(0);
    Node& inner = ui.Place("inner", {50, 50}, {100, 100}, &group);
    inner.AddComponent<Image>()->SetSprite(UiTestScene::MakeSprite("topred", 8, 8));
    // Asked before any frame has run. Two images are left out for their own alpha and "topred" for
    // its group's, although its own alpha is full.
    EXPECT_EQ(UiDrawer::ShownTextureKeys(rt), std::vector<std::string>{"halves"});
    LogCapture log;
    Render();
    EXPECT_TRUE(Near(At(360, 640), kBlack));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the missing file is not looked for yet";
    red.SetAlpha(1);
    missing.SetAlpha(1);
    Render();
    EXPECT_TRUE(Near(At(360, 640), kRed));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("no_such_texture"));
}

TEST_F(HeadlessRenderTest, ScreenshotIsAPngOfTheFrameAndABadPathIsAnError) {
    ui.Box("box", {360, 640}, {200, 200}, kRed);
    // Render is not called here: SavePng has to give the picture after a frame alone.
    backend.Frame();
    std::filesystem::path file = assets.Dir() / "shot.png";
    EXPECT_TRUE(backend.SavePng(file));
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 144);
    EXPECT_EQ(png->h, 256);
    SDL_FreeSurface(png);
    LogCapture log;
    // Missing folders are not created; the failure is the false result and one logged error.
    EXPECT_FALSE(backend.SavePng(assets.Dir() / "no" / "such" / "dir" / "shot.png"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace pf
