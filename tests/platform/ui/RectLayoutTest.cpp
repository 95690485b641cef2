/*
 * Checks how a rectangle's size, position and edge offsets follow from its anchors, pivot and
 * parent, and how the result maps to world and screen space. The layout tests hang their nodes
 * under a 400 x 300 parent centred on the fixture's canvas, so that parent spans (-200, -150) to
 * (200, 150) in its own space. The last test also rotates a node outside the canvas and changes
 * the screen size.
 */
#include <gtest/gtest.h>

#include "platform/ui/UIGeometry.h"
#include "tests/platform/ui/UIFixture.h"

namespace pf::test {
namespace {

// Compares each component within 1e-4, since layout results pass through float arithmetic.
void ExpectVec(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// The first five vectors are inputs and the last four expected results. The cases are filled in by
// position, so reordering the fields would silently change their meaning.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vec2 size, localPosition, offsetMin, offsetMax;
};

class RectLayoutTest : public UIFixture {
  protected:
    // Each call makes another parent, so a test that needs the same one twice must keep the
    // returned pointer.
    Node* Parent() {
        Node* parent = canvas->GetNode()->CreateChild("parent");
        parent->MakeRect().SetSizeDelta({400, 300});
        return parent;
    }
};

// Size is parent size x (anchorMax - anchorMin) + sizeDelta: the stretched case gives 400 - 20 =
// 380. The local position is the anchor point plus anchoredPosition: the corner case gives -200 +
// 5 = -195. offsetMin is anchoredPosition - pivot x sizeDelta, so the centred case gives 10 - 50 =
// -40, and offsetMax adds (1 - pivot) x sizeDelta, giving 10 + 50 = 60.
TEST_F(RectLayoutTest, SizeAndPositionFollowAnchorsPivotAndParent) {
    const LayoutCase cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {100, 50},
         {10, 20},
         {100, 50},
         {10, 20},
         {-40, -5},
         {60, 45}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {-20, -10},
         {0, 0},
         {380, 290},
         {0, 0},
         {10, 5},
         {-10, -5}},
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {30, 40},
         {5, 6},
         {30, 40},
         {-195, -144},
         {5, 6},
         {35, 46}},
        {"top bar",
         {0, 1},
         {1, 1},
         {.5f, 1},
         {0, 60},
         {0, -10},
         {400, 60},
         {0, 140},
         {0, -70},
         {0, -10}},
    };
    Node* parent = Parent();
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = parent->CreateChild(c.name);
        RectTransform& rect = node->MakeRect();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        ExpectVec(rect.Size(), c.size, "size");
        ExpectVec(node->LocalPosition().XY(), c.localPosition, "local position");
        ExpectVec(rect.OffsetMin(), c.offsetMin, "offsetMin");
        ExpectVec(rect.OffsetMax(), c.offsetMax, "offsetMax");
    }
}

// The pivot is off centre and differs per axis, so swapped axes or a swapped pivot and 1 - pivot
// would show up.
TEST_F(RectLayoutTest, OffsetSettersMoveOneEdgeAndKeepTheOther) {
    Node* node = Parent()->CreateChild("node");
    RectTransform& rect = node->MakeRect();
    rect.SetPivot({0.25f, 0.75f});
    rect.SetSizeDelta({100, 100});
    ExpectVec(rect.OffsetMin(), {-25, -75}, "offsetMin before");
    ExpectVec(rect.OffsetMax(), {75, 25}, "offsetMax before");

    // Size goes from 100 to 90 and 95, and the position moves by 10 x 0.75 = 7.5 and 5 x 0.25 =
    // 1.25, which holds the upper right corner still.
    rect.SetOffsetMin({-15, -70});  // delta (10, 5)
    ExpectVec(rect.SizeDelta(), {90, 95}, "sizeDelta shrinks by the delta");
    ExpectVec(rect.AnchoredPosition(), {7.5f, 1.25f}, "moves by delta x (1 - pivot)");
    ExpectVec(rect.OffsetMin(), {-15, -70}, "offsetMin after");
    ExpectVec(rect.OffsetMax(), {75, 25}, "offsetMax kept");

    // Starts from the state left by the previous step: x is 7.5 - 5 x 0.25 = 6.25 and y is 1.25 +
    // 10 x 0.75 = 8.75.
    rect.SetOffsetMax({70, 35});  // delta (-5, 10)
    ExpectVec(rect.SizeDelta(), {85, 105}, "sizeDelta grows by the delta");
    ExpectVec(rect.AnchoredPosition(), {6.25f, 8.75f}, "moves by delta x pivot");
    ExpectVec(rect.OffsetMin(), {-15, -70}, "offsetMin kept");
    ExpectVec(rect.OffsetMax(), {70, 35}, "offsetMax after");
}

TEST_F(RectLayoutTest, StretchedChildFollowsItsResizedParent) {
    Node* parent = Parent();
    Node* child = parent->CreateChild("child");
    child->MakeRect().Stretch();
    // A margin on the lower left only takes 10 off each dimension and moves the centre by half of
    // that, hence (5, 5).
    child->Rect()->SetOffsetMin({10, 10});
    // Nothing is called on the child after this, so its new size has to come from the parent's
    // current one.
    parent->Rect()->SetSizeDelta({600, 500});
    ExpectVec(child->Rect()->Size(), {590, 490}, "size");
    ExpectVec(UIGeometry::ScreenRect(*child).Center(), Screen({5, 5}), "centre on screen");
}

TEST_F(RectLayoutTest, WorldAndScreenRectangles) {
    // Outside any canvas: world units are the node's own units.
    Node* plain = runtime.scene.CreateNode("plain");
    plain->MakeRect().SetSizeDelta({100, 50});
    plain->SetLocalPosition({10, 20, 0});
    EXPECT_EQ(UIGeometry::WorldRect(*plain), (Rect{-40, -5, 100, 50}));
    // A quarter turn about the centre (10, 20) swaps the sides. The result is the upright box
    // around the turned node, from (10 - 25, 20 - 50).
    plain->SetLocalRotationZ(90);
    Rect turned = UIGeometry::WorldRect(*plain);
    EXPECT_NEAR(turned.x, -15, 1e-4f);
    EXPECT_NEAR(turned.y, -30, 1e-4f);
    EXPECT_NEAR(turned.width, 50, 1e-4f);
    EXPECT_NEAR(turned.height, 100, 1e-4f);

    // On the canvas at 1080 x 1920: 100 canvas units are 1 world unit, 150 pixels.
    runtime.screen.SetSize(1080, 1920);
    // Brings the canvas up to date with the new screen size before anything on it is measured.
    canvas->Relayout();
    Node* box = Box("box", {100, 0}, {100, 100});
    Rect world = UIGeometry::WorldRect(*box);
    EXPECT_NEAR(world.x, 0.5f, 1e-5f);
    EXPECT_NEAR(world.width, 1, 1e-5f);
    Rect screen = UIGeometry::ScreenRect(*box);
    // The box's centre is 150 pixels right of the screen centre 540 and its half width is 75, so
    // its left edge is at 615. That is why x = 690 is inside and x = 610 is not.
    EXPECT_NEAR(screen.x, 540 + 150 - 75, 1e-3f);
    EXPECT_NEAR(screen.y, 960 - 75, 1e-3f);
    EXPECT_NEAR(screen.width, 150, 1e-3f);
    EXPECT_TRUE(UIGeometry::ContainsScreenPoint(*box, {690, 960}));
    EXPECT_FALSE(UIGeometry::ContainsScreenPoint(*box, {610, 960}));
}

}  // namespace
}  // namespace pf::test
