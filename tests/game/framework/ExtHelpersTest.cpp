/*
 * Checks small helpers for colours, rectangles, containers and scene nodes against values worked
 * out by hand. The colour, rectangle and container helpers are plain functions and need no scene,
 * while the node tests run in a runtime fixture. Much of the interest lies in the edges:
 * out-of-range channels, rectangles that do not meet, missing keys, indexes past either end and
 * nodes without a parent.
 */
#include <map>
#include <vector>

#include "game/framework/ExtColor.h"
#include "game/framework/ExtNode.h"
#include "game/framework/ExtSysDic.h"
#include "game/framework/ExtSysList.h"
#include "game/framework/ExtendNode.h"
#include "tests/platform/RuntimeFixture.h"

namespace gg {
namespace {

TEST(ExtColorTest, PackedColoursAndRichText) {
    // The highest byte is red, followed by green, blue and alpha: FF gives 1, 80 is 128 and gives
    // 128/255, 00 gives 0, and the last FF is full alpha.
    pf::Color c = ExtColor::ToColor(0xFF8000FFu);
    EXPECT_EQ(c, (pf::Color{1, 128 / 255.0f, 0, 1}));
    // The same bits as a signed number are negative, and the shifts must not let the sign spill
    // into the channels.
    EXPECT_EQ(ExtColor::ToColor(std::int32_t(0xFF8000FFu)), c);
    EXPECT_EQ(ExtColor::RichColor("5", pf::Color::Red()), "<color=#FF0000>5</color>");
    // Empty text stays empty instead of becoming a pair of tags around nothing.
    EXPECT_EQ(ExtColor::RichColor("", pf::Color::Red()), "");
    // Channels are clamped before conversion, so 1.2 becomes FF and -0.1 becomes 00. The 0.5 is
    // 127.5 of 255 and rounds up to 128, which is 80. Alpha is not written.
    EXPECT_EQ(ExtColor::RichColor("x", pf::Color{1.2f, -0.1f, 0.5f, 1}),
              "<color=#FF0080>x</color>");
}

TEST(ExtendNodeTest, IntersectionIsUnclamped) {
    pf::Rect out;
    ExtendNode::Intersection({0, 0, 10, 10}, out, {5, 5, 10, 10});
    EXPECT_EQ(out, (pf::Rect{5, 5, 5, 5}));
    // The overlap runs from the larger start, 2, to the smaller end, 1, which gives -1 on both
    // axes. A negative size is how a caller can tell that the rectangles do not meet.
    ExtendNode::Intersection({0, 0, 1, 1}, out, {2, 2, 1, 1});
    EXPECT_FLOAT_EQ(out.width, -1);
    EXPECT_FLOAT_EQ(out.height, -1);
}

TEST(ExtSysTest, DictionaryAndListConveniences) {
    std::map<std::string, int> dict;
    ExtSysDic::Put(dict, std::string("a"), 1);
    // A second Put on the same key replaces the value, unlike a map's insert, which would keep 1.
    ExtSysDic::Put(dict, std::string("a"), 2);
    EXPECT_EQ(ExtSysDic::Get(dict, std::string("a")), 2);
    // A missing key yields the type's zero value and does not throw.
    EXPECT_EQ(ExtSysDic::Get(dict, std::string("missing")), 0);
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(ExtSysList::Last(list), 3);
}

class ExtNodeTest : public pf::test::RuntimeFixture {};

TEST_F(ExtNodeTest, WorldRectFromSizePivotAndPosition) {
    pf::Node* n = runtime.scene.CreateNode("n");
    n->MakeRect().SetSizeDelta({100, 50});
    n->SetWorldPosition({10, 20, 0});
    // The pivot is in the middle, so the corner lies half a size back from the position: 10 - 50 =
    // -40 and 20 - 25 = -5.
    EXPECT_EQ(ExtendNode::WorldRect(n), (pf::Rect{-40, -5, 100, 50}));
}

TEST_F(ExtNodeTest, ZIndexClampsAndSkipsTopLevelNodes) {
    pf::Node* parent = runtime.scene.CreateNode("parent");
    pf::Node* a = parent->CreateChild("a");
    parent->CreateChild("b");
    pf::Node* c = parent->CreateChild("c");
    // Below zero clamps to the front, giving c, a, b. The 999 below clamps to the last place and
    // restores a, b, c, and moving a to 1 then gives b, a, c.
    ExtNode::SetZIndex(c, -3);
    EXPECT_EQ(parent->GetChild(0), c);
    ExtNode::SetZIndex(c, 999);
    EXPECT_EQ(parent->GetChild(2), c);
    ExtNode::SetZIndex(a, 1);
    EXPECT_EQ(parent->GetChild(1), a);
    pf::Node* top = runtime.scene.CreateNode("top");
    // A node without a parent has no siblings under a parent to be ordered among, so its index
    // must not change.
    int before = top->GetSiblingIndex();
    ExtNode::SetZIndex(top, 0);
    EXPECT_EQ(top->GetSiblingIndex(), before);
}

TEST_F(ExtNodeTest, AddActorLandsAtTheOriginAtScaleOne) {
    pf::Node* parent = runtime.scene.CreateNode("parent");
    parent->SetLocalPosition({5, 5, 0});
    pf::Node* child = runtime.scene.CreateNode("child");
    child->SetLocalPosition({3, 4, 7});
    child->SetLocalScale({2, 2, 2});
    ExtNode::AddActor(parent, child, false);
    // Only x and y are zeroed; z keeps its 7. The position is local, so the child now sits at the
    // parent's (5, 5) in the world.
    EXPECT_EQ(child->LocalPosition(), (pf::Vec3{0, 0, 7}));
    EXPECT_EQ(child->LocalScale(), (pf::Vec3{1, 1, 1}));
    EXPECT_EQ(parent->GetChild(parent->ChildCount() - 1), child);
}

TEST_F(ExtNodeTest, ClearChildrenDetachesAndOptionallyDestroys) {
    pf::Node* parent = runtime.scene.CreateNode("parent");
    parent->SetLocalPosition({1, 1, 0});
    parent->CreateChild("a")->SetLocalPosition({1, 0, 0});
    ExtNode::ClearChildren(parent, false);
    EXPECT_EQ(parent->ChildCount(), 0);
    pf::Node* a = runtime.scene.FindByName("a");
    ASSERT_NE(a, nullptr);
    // The detached child survives and stays where it was in the world: the parent's (1, 1) plus
    // its own (1, 0) makes (2, 1).
    EXPECT_EQ(a->WorldPosition(), (pf::Vec3{2, 1, 0}));
    ExtNode::AddActor(parent, a, false);
    ExtNode::ClearChildren(parent, true);
    // A frame runs before the lookup because destruction may take effect only at the end of a
    // frame.
    RunFrames(1);
    EXPECT_EQ(runtime.scene.FindByName("a"), nullptr);
}

}  // namespace
}  // namespace gg
