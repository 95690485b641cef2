/*
 * Checks how nodes are ordered, found and moved in the tree, and how their positions follow from
 * it. Each case builds a few nodes in the fixture's scene, changes a parent, a transform or a
 * rectangle, and reads the result straight back without running a frame. Expected numbers are
 * worked out by hand from the parent's position, scale, rotation or size.
 */
#include "platform/scene/Node.h"
#include "tests/platform/RuntimeFixture.h"

namespace pf::test {
namespace {

class HierarchyTest : public RuntimeFixture {};

TEST_F(HierarchyTest, SiblingOrderAndFind) {
    Node* root = runtime.scene.CreateNode("root");
    Node* a = root->CreateChild("a");
    Node* b = root->CreateChild("b");
    Node* c = root->CreateChild("c");
    c->CreateChild("deep")->CreateChild("leaf");
    // The order becomes c, a, b, which puts a at index 1.
    c->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // An index past the end is clamped, so b lands in the last place, 2.
    b->SetSiblingIndex(99);
    EXPECT_EQ(root->GetChild(2), b);
    EXPECT_EQ(root->Find("c/deep/leaf")->Name(), "leaf");
    EXPECT_EQ(root->Find("c/missing"), nullptr);
    EXPECT_EQ(root->FindDeep("leaf")->Name(), "leaf");
    EXPECT_EQ(runtime.scene.FindByPath("root/a"), a);
}

TEST_F(HierarchyTest, FindByNamePrefersActiveNodes) {
    Node* hidden = runtime.scene.CreateNode("dup");
    hidden->SetActive(false);
    Node* shown = runtime.scene.CreateNode("dup");
    EXPECT_EQ(runtime.scene.FindByName("dup"), shown);
    shown->SetActive(false);
    // With no active match left, the inactive node made first is the answer.
    EXPECT_EQ(runtime.scene.FindByName("dup"), hidden);
}

TEST_F(HierarchyTest, ReparentKeepsWorldPositionWhenAsked) {
    Node* p1 = runtime.scene.CreateNode("p1");
    Node* p2 = runtime.scene.CreateNode("p2");
    p1->SetLocalPosition({10, 0, 0});
    p2->SetLocalPosition({0, 5, 0});
    p2->SetLocalScale({2, 2, 1});
    Node* child = p1->CreateChild("child");
    child->SetLocalPosition({1, 1, 0});
    // The world position 10 + 1, 0 + 1 is kept, so the local one becomes (11 - 0) / 2 = 5.5 and (1
    // - 5) / 2 = -2, and the local scale halves to cancel the parent's 2.
    child->SetParent(p2, true);
    EXPECT_EQ(child->WorldPosition(), (Vec3{11, 1, 0}));
    EXPECT_EQ(child->LossyScale(), (Vec3{1, 1, 1}));
    // Without keeping the world position, the local values 5.5 and -2 carry over unchanged to the
    // new parent.
    child->SetParent(p1, false);
    EXPECT_EQ(child->LocalPosition(), (Vec3{5.5f, -2, 0}));
    EXPECT_EQ(child->Parent(), p1);
    child->SetParent(nullptr, true);
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(p1->ChildCount(), 0);
}

TEST_F(HierarchyTest, WorldAndLocalConversionsRoundTripWithRotation) {
    Node* p = runtime.scene.CreateNode("p");
    p->SetLocalPosition({3, 4, 0});
    p->SetLocalScale({2, 2, 1});
    p->SetLocalRotationZ(90);
    // Scale comes first, then rotation, then position: (1, 0) becomes (2, 0), turns to (0, 2) and
    // lands on (3, 6).
    Vec3 world = p->LocalToWorld({1, 0, 0});
    EXPECT_NEAR(world.x, 3, 1e-5);
    EXPECT_NEAR(world.y, 6, 1e-5);
    Vec3 back = p->WorldToLocal(world);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
}

TEST_F(HierarchyTest, RotationReadsBackNormalised) {
    Node* n = runtime.scene.CreateNode("n");
    // 1110 is three full turns and 30 degrees; -30 below reads back as 360 - 30.
    n->SetLocalRotationZ(1110);
    EXPECT_FLOAT_EQ(n->EulerZ(), 30);
    n->SetLocalRotationZ(-30);
    EXPECT_FLOAT_EQ(n->EulerZ(), 330);
}

TEST_F(HierarchyTest, RectChildFollowsParentSizeThroughAnchors) {
    Node* canvas = runtime.scene.CreateNode("canvas");
    canvas->MakeRect().SetSizeDelta({720, 1280});
    Node* corner = canvas->CreateChild("corner");
    RectTransform& r = corner->MakeRect();
    r.SetAnchors({1, 1}, {1, 1});
    r.SetPivot({1, 1});
    r.SetSizeDelta({100, 50});
    r.SetAnchoredPosition({-10, -10});
    // The canvas has its origin in the middle, so its top right corner is (360, 640), less 10 on
    // each axis. At width 1000 the corner moves to 500 and the child to 490.
    EXPECT_EQ(corner->LocalPosition(), (Vec3{350, 630, 0}));
    canvas->Rect()->SetSizeDelta({1000, 1280});
    EXPECT_EQ(corner->LocalPosition(), (Vec3{490, 630, 0}));
}

TEST_F(HierarchyTest, OffsetsMoveSizeAndPosition) {
    Node* parent = runtime.scene.CreateNode("p");
    parent->MakeRect().SetSizeDelta({200, 200});
    RectTransform& r = parent->CreateChild("c")->MakeRect();
    r.SetSizeDelta({100, 100});
    // Moving one offset leaves the opposite edge where it was. The left edge goes from -50 to -60
    // while the right stays at 50, so the width is 110 and the centre -5.
    r.SetOffsetMin({-60, -50});
    EXPECT_EQ(r.SizeDelta(), (Vec2{110, 100}));
    EXPECT_EQ(r.AnchoredPosition(), (Vec2{-5, 0}));
    r.SetOffsetMax({60, 60});
    EXPECT_EQ(r.OffsetMax(), (Vec2{60, 60}));
    EXPECT_EQ(r.OffsetMin(), (Vec2{-60, -50}));
}

}  // namespace
}  // namespace pf::test
