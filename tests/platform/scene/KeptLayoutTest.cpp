// A rectangle keeps its size and anchoring between queries; every change
// above or on it must make it work them out again. Each case builds a small
// tree, asks the child where it is (so everything is kept), changes the tree,
// and expects the child's world rectangle to be the one worked out from
// nothing kept.
#include <functional>

#include "platform/scene/Node.h"
#include "platform/ui/UIGeometry.h"
#include "tests/platform/RuntimeFixture.h"

namespace pf::test {
namespace {

// root (rect) > parent (rect, stretched with a margin) > child (rect,
// anchored to the parent's right half); `other` is a second top-level rect
// of another size, and `plain` a node without rect data.
struct Tree {
    Node* root = nullptr;
    Node* parent = nullptr;
    Node* child = nullptr;
    Node* other = nullptr;
    Node* plain = nullptr;
};

Tree Build(Scene& scene) {
    Tree t;
    t.root = scene.CreateNode("root");
    t.root->MakeRect().SetSizeDelta({400, 300});
    t.other = scene.CreateNode("other");
    t.other->MakeRect().SetSizeDelta({200, 600});
    t.other->SetLocalPosition({50, -20, 0});
    t.plain = scene.CreateNode("plain");
    t.plain->SetLocalPosition({7, 9, 0});
    t.parent = t.root->CreateChild("parent");
    RectTransform& p = t.parent->MakeRect();
    p.Stretch();
    p.SetOffsetMin({10, 20});
    p.SetOffsetMax({-30, -40});
    t.child = t.parent->CreateChild("child");
    RectTransform& c = t.child->MakeRect();
    c.SetAnchors({0.5f, 0}, {1, 1});
    c.SetPivot({0, 0.5f});
    c.SetSizeDelta({-10, -10});
    c.SetAnchoredPosition({5, 0});
    return t;
}

using Change = std::function<void(Tree&)>;

struct Case {
    const char* what;
    Change change;
};

void ExpectSameRect(Rect actual, Rect expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// Makes every rectangle of the subtree work its layout out again.
void ForgetLayout(Node& node) {
    if (node.Rect() != nullptr) node.Rect()->MarkLayoutStale();
    for (int i = 0; i < node.ChildCount(); ++i) ForgetLayout(*node.GetChild(i));
}

class KeptLayoutTest : public RuntimeFixture {};

TEST_F(KeptLayoutTest, AChildFollowsEveryChangeAboveAndOnIt) {
    const Case cases[] = {
        {"the parent moved",
         [](Tree& t) {
             t.parent->Rect()->SetAnchoredPosition({12, -8});
         }},
        {"the parent moved by local position",
         [](Tree& t) {
             t.parent->SetLocalPosition({3, 4, 0});
         }},
        {"the root resized",
         [](Tree& t) {
             t.root->Rect()->SetSizeDelta({500, 700});
         }},
        {"the root's pivot",
         [](Tree& t) {
             t.root->Rect()->SetPivot({0, 1});
         }},
        {"the parent's pivot",
         [](Tree& t) {
             t.parent->Rect()->SetPivot({1, 0});
         }},
        {"the parent's anchors",
         [](Tree& t) {
             t.parent->Rect()->SetAnchors({0.25f, 0.25f}, {0.75f, 1});
         }},
        {"the parent's offsets",
         [](Tree& t) {
             t.parent->Rect()->SetOffsetMax({-5, -5});
         }},
        {"the parent set to a size",
         [](Tree& t) {
             t.parent->Rect()->SetSize({120, 90});
         }},
        {"the parent scaled and turned",
         [](Tree& t) {
             t.parent->SetLocalScale({2, 0.5f, 1});
             t.parent->SetLocalRotationZ(30);
         }},
        {"the child's own anchors",
         [](Tree& t) {
             t.child->Rect()->SetAnchors({0, 0}, {1, 0.5f});
         }},
        {"the child moved to another parent", [](Tree& t) { t.child->SetParent(t.other, false); }},
        {"the parent moved to another root", [](Tree& t) { t.parent->SetParent(t.other, false); }},
        {"the child moved under a node without rect",
         [](Tree& t) { t.child->SetParent(t.plain, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        Tree t = Build(scene);
        UIGeometry::WorldRect(*t.child);  // everything worked out and kept
        c.change(t);
        Rect kept = UIGeometry::WorldRect(*t.child);
        Vec2 keptSize = t.child->Rect()->Size();
        ForgetLayout(scene.Root());
        ExpectSameRect(kept, UIGeometry::WorldRect(*t.child));
        EXPECT_EQ(keptSize, t.child->Rect()->Size());
    }
}

// A node without rect data gains one: the rectangles below it now derive
// from it.
TEST_F(KeptLayoutTest, ARectMadeAboveAChildResizesIt) {
    Node* holder = runtime.scene.CreateNode("holder");
    Node* child = holder->CreateChild("child");
    RectTransform& rect = child->MakeRect();
    rect.Stretch();
    EXPECT_EQ(rect.Size(), (Vec2{0, 0}));
    holder->MakeRect().SetSizeDelta({80, 60});
    EXPECT_EQ(rect.Size(), (Vec2{80, 60}));
}

}  // namespace
}  // namespace pf::test
