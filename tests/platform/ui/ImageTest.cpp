/*
 * Checks sprite lookup by name and the rectangles and colours an image computes for drawing. The
 * registry test counts log lines on a registry of its own, while the image tests share a fixture
 * whose image sits on a 200 x 100 node and starts without a sprite. Rectangles are x, y, width,
 * height in the node's own space, measured from its pivot, so the untouched node spans (-100, -50)
 * to (100, 50).
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRegistry.h"
#include "tests/platform/RuntimeFixture.h"

namespace pf::test {
namespace {

Sprite MakeSprite(const char* name, float w, float h, float ppu = 100) {
    Sprite s;
    s.name = name;
    s.rect = {0, 0, w, h};
    s.pixelsPerUnit = ppu;
    return s;
}

TEST(SpriteRegistryTest, MissingSpriteIsNullWithOneLogLinePerName) {
    LogCapture log;
    SpriteRegistry registry;
    registry.Add(MakeSprite("cell", 64, 64));
    EXPECT_EQ(registry.Find("cell")->PixelSize(), (Vec2{64, 64}));
    EXPECT_EQ(registry.Find("gone"), nullptr);
    EXPECT_EQ(registry.Find("gone"), nullptr);
    EXPECT_EQ(registry.Find(""), nullptr) << "no name means no sprite";
    // Two lookups of "gone" and one of the empty name add up to a single error: a repeated miss is
    // not logged again and an empty name is not logged at all.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("gone"));

    // With a loader set, a name that was never added can still be found. A null from the loader
    // counts as a miss, so "other" brings the error total from 1 to 2 while "lazy" adds none.
    registry.SetLoader([](std::string_view name) {
        return name == "lazy" ? std::make_shared<const Sprite>(MakeSprite("lazy", 8, 8)) : nullptr;
    });
    EXPECT_NE(registry.Find("lazy"), nullptr);
    EXPECT_TRUE(registry.Contains("lazy")) << "a loaded sprite is kept";
    EXPECT_EQ(registry.Find("other"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

class ImageTest : public RuntimeFixture {
  protected:
    void SetUp() override {
        Node* node = runtime.scene.CreateNode("image");
        node->MakeRect().SetSizeDelta({200, 100});
        image = node->AddComponent<Image>();
    }
    Image* image = nullptr;
};

// The size is pixels x 100 / pixelsPerUnit: 64 x 32 stays as it is at density 100 and halves to 32
// x 16 at 200.
TEST_F(ImageTest, NativeSizeComesFromSpritePixelsAndDensity) {
    image->SetNativeSize();
    EXPECT_EQ(image->GetNode()->Rect()->Size(), (Vec2{200, 100})) << "no sprite: unchanged";
    image->SetSprite(std::make_shared<const Sprite>(MakeSprite("a", 64, 32)));
    image->SetNativeSize();
    EXPECT_EQ(image->GetNode()->Rect()->Size(), (Vec2{64, 32}));
    image->SetSprite(std::make_shared<const Sprite>(MakeSprite("b", 64, 32, 200)));
    image->SetNativeSize();
    EXPECT_EQ(image->GetNode()->Rect()->Size(), (Vec2{32, 16}));
}

// Cropping shrinks the quad and its texture range together, so the picture is cut rather than
// squeezed. For a right origin at 0.25 the width is 200 x 0.25 = 50, the left edge is 100 - 50 =
// 50 and u starts at 1 - 0.25 = 0.75.
TEST_F(ImageTest, FilledImagesCropFromTheirOrigin) {
    using M = Image::FillMethod;
    struct Case {
        M method;
        int origin;
        float amount;
        Rect local;
        Rect uv;
    };
    const Case cases[] = {
        {M::Horizontal, Image::kFillOriginLeft, 0.25f, {-100, -50, 50, 100}, {0, 0, 0.25f, 1}},
        {M::Horizontal, Image::kFillOriginRight, 0.25f, {50, -50, 50, 100}, {0.75f, 0, 0.25f, 1}},
        {M::Vertical, Image::kFillOriginBottom, 0.5f, {-100, -50, 200, 50}, {0, 0, 1, 0.5f}},
        {M::Vertical, Image::kFillOriginTop, 0.5f, {-100, 0, 200, 50}, {0, 0.5f, 1, 0.5f}},
        {M::Horizontal, Image::kFillOriginLeft, 1, {-100, -50, 200, 100}, {0, 0, 1, 1}},
    };
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        Rect local, uv;
        // Asserted, not expected: the rectangles below have no initial values and mean nothing if
        // the call reports that there is no quad.
        ASSERT_TRUE(image->ComputeQuad(local, uv));
        EXPECT_EQ(local, c.local) << int(c.method) << "/" << c.origin;
        EXPECT_EQ(uv, c.uv) << int(c.method) << "/" << c.origin;
    }
    Rect local, uv;
    image->SetFillAmount(0.0005f);
    EXPECT_FALSE(image->ComputeQuad(local, uv)) << "below 0.001 nothing is drawn";
    // The fill amount is still 0.0005 here, so a full rectangle shows that the type alone decides
    // whether it counts.
    image->SetType(Image::Type::Simple);
    EXPECT_TRUE(image->ComputeQuad(local, uv)) << "fill only applies to filled images";
    EXPECT_EQ(local, (Rect{-100, -50, 200, 100}));
}

// The square sprite grows by the smaller of 200 / 50 and 100 / 50, giving 100 x 100. The spare 100
// units of width are split by the pivot: at 0.5 the left edge is -100 + 50 = -50, at 0 it is 0.
TEST_F(ImageTest, PreserveAspectFitsTheSpriteAroundThePivot) {
    image->SetSprite(std::make_shared<const Sprite>(MakeSprite("sq", 50, 50)));
    image->SetPreserveAspect(true);
    Rect local, uv;
    image->ComputeQuad(local, uv);
    EXPECT_EQ(local, (Rect{-50, -50, 100, 100}));
    image->GetNode()->Rect()->SetPivot({0, 0});
    image->ComputeQuad(local, uv);
    EXPECT_EQ(local, (Rect{0, 0, 100, 100}));
}

TEST_F(ImageTest, DrawAlphaMultipliesEveryEnabledGroupAbove) {
    Node* outer = runtime.scene.CreateNode("outer");
    Node* inner = outer->CreateChild("inner");
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    CanvasGroup* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.4f);
    // The image joins the groups only after their alphas are set, so its colour has to follow its
    // present ancestors.
    image->GetNode()->SetParent(inner);
    image->SetColor({1, 1, 1, 0.5f});
    EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.5f * 0.4f * 0.5f);
    // A disabled group drops out of the product, 0.1 becoming 0.25, and the image's own alpha
    // stays 0.5 throughout.
    innerGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
}

}  // namespace
}  // namespace pf::test
