/*
 * Checks which node a screen point hits and which handlers then get pointer events, in which
 * order. The fixture lays three overlapping boxes on a canvas. Tests attach probes that append to
 * one shared journal, call PointerDown, PointerMove and PointerUp directly, and compare the
 * journal as a whole, so a missing, extra or misplaced event fails. The raycast tests run tables
 * of changes instead and rebuild the scene after each case, so that no change reaches the next
 * one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IRaycastFilter.h"
#include "tests/platform/ui/UIFixture.h"

namespace pf::test {
namespace {

using Journal = std::vector<std::string>;

// Records every event it gets as "<node>.<event>".
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler {
  public:
    // Keeps a reference to the test's journal, so entries outlive the probe and can be read after
    // its node has been destroyed.
    explicit Probe(Journal& journal) : journal_(journal) {}
    void OnPointerDown(PointerEventData&) override { Log("Down"); }
    // Cancellation goes into the entry's text, so an ordinary release and a canceled one can't be
    // mistaken for each other in a comparison.
    void OnPointerUp(PointerEventData& e) override { Log(e.canceled ? "Up(canceled)" : "Up"); }
    void OnPointerClick(PointerEventData&) override { Log("Click"); }
    void OnPointerEnter(PointerEventData&) override { Log("Enter"); }
    void OnPointerExit(PointerEventData&) override { Log("Exit"); }

  protected:
    void Log(const char* what) { journal_.push_back(Name() + "." + what); }
    Journal& journal_;
};

// Stands for a node that can be dragged. A plain Probe has no drag handlers, which lets a test put
// the press on one node and the drag on another.
class DragProbe : public Probe,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
  public:
    using Probe::Probe;
    void OnBeginDrag(PointerEventData& e) override {
        Log("BeginDrag");
        beginAt = e.position;
    }
    void OnDrag(PointerEventData& e) override {
        Log("Drag");
        lastDelta = e.delta;
    }
    void OnEndDrag(PointerEventData& e) override {
        // The dragging flag must still be set while the end is reported. If it isn't, an extra
        // entry makes the journal comparison fail.
        if (!e.dragging) Log("EndDrag(not dragging?)");
        Log(e.canceled ? "EndDrag(canceled)" : "EndDrag");
    }
    Vec2 beginAt;
    Vec2 lastDelta;
};

// Accepts hits only left of the node's centre line.
class LeftHalfOnly : public Component, public IRaycastFilter {
  public:
    // Compares in world space and ignores the first argument. On b, centred at x = 100, a hit at
    // 50 passes and one at 150 is refused.
    bool IsRaycastLocationValid(Vec2, Vec3 world) const override {
        return world.x < node().WorldPosition().x;
    }
};

// Works on a copy, so the caller's journal keeps its hover entries.
Journal WithoutHover(Journal journal) {
    std::erase_if(journal, [](const std::string& s) {
        return s.ends_with(".Enter") || s.ends_with(".Exit");
    });
    return journal;
}

class EventSystemTest : public UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
        // a (-100..100) with child a1 (-25..25); b (0..200) covers a's right half and
        // a1's right half.
        a = Box("a", {0, 0}, {200, 200});
        // Made before b, so b covers its right half too; tests that aim at a1 therefore use x =
        // -10.
        a1 = Box(a, "a1", {0, 0}, {50, 50});
        b = Box("b", {100, 0}, {200, 200});
    }
    Node* HitAt(float x) { return runtime.events.RaycastAt(Screen({x, 0})); }
    // The parent's bottom-left 50 x 50.
    static void InCorner(Node& node) {
        RectTransform& rect = *node.Rect();
        // With a spanning -100..100, the box covers -100..-50 both ways: (-80, -80) is on it,
        // while (-10, 0) is on a alone.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta({50, 50});
    }
    // Gives a, a1 and b new nodes; pointers taken before the call dangle. The journal is not
    // cleared.
    void Rebuild() {
        runtime.scene.DestroyAll();
        SetUp();
    }

    Node* a = nullptr;
    Node* a1 = nullptr;
    Node* b = nullptr;
    Journal journal;
};

TEST_F(EventSystemTest, RaycastFindsTheTopmostLiveTarget) {
    struct Case {
        const char* what;
        std::function<void()> change;
        Vec2 at;
        const char* expected;  // null: nothing hit
    };
    // The changes capture this and read a, a1 or b when they run, so they act on the nodes of the
    // latest rebuild. In the rotated cases b has half-size 100 and turns by 45 degrees about (100,
    // 0). The point (195, 95) is then about 134 out along one of its axes and misses, while (100,
    // 130) is about 92 out along both and hits.
    const Case cases[] = {
        {"child over parent", nullptr, {-10, 0}, "a1"},
        {"later sibling over earlier", nullptr, {80, 0}, "b"},
        {"only a", nullptr, {-80, 0}, "a"},
        {"outside everything", nullptr, {320, 0}, nullptr},
        {"inactive is not hit", [this] { b->SetActive(false); }, {80, 0}, "a"},
        {"raycastTarget off passes through",
         [this] { b->GetComponent<Image>()->SetRaycastTarget(false); },
         {80, 0},
         "a"},
        {"disabled graphic passes through",
         [this] { b->GetComponent<Image>()->SetEnabled(false); },
         {80, 0},
         "a"},
        {"zero scale is not hit",
         [this] {
             b->SetLocalScale({0, 0, 1});
         },
         {80, 0},
         "a"},
        {"group without raycasts hides its subtree",
         [this] { a->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         {-10, 0},
         nullptr},
        {"a group that came with its subtree hides it",
         [this] {
             // The group joins its node before that node is in the scene, so it has to be noticed
             // when the subtree is added. Otherwise the new image, the last child of the canvas,
             // would take the hit from a1.
             auto built = std::make_unique<Node>("built");
             built->MakeRect().SetSizeDelta({50, 50});
             built->AddComponent<Image>();
             built->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             canvas->GetNode()->AddChild(std::move(built));
         },
         {-10, 0},
         "a1"},
        {"a destroyed group hides nothing",
         [this] {
             auto* group = a->AddComponent<CanvasGroup>();
             group->blocksRaycasts = false;
             // Removes just the group; the frame carries the removal out. If the group were still
             // counted, a and a1 would stay hidden.
             runtime.scene.QueueDestroy(group);
             RunFrames(1);
         },
         {-10, 0},
         "a1"},
        {"group alpha 0 still blocks",
         [this] { b->AddComponent<CanvasGroup>()->SetAlpha(0); },
         {80, 0},
         "b"},
        {"rotated: corner left out", [this] { b->SetLocalRotationZ(45); }, {195, 95}, nullptr},
        {"rotated: tip reaches out", [this] { b->SetLocalRotationZ(45); }, {100, 130}, "b"},
        {"filter refuses the right half",
         [this] { b->AddComponent<LeftHalfOnly>(); },
         {150, 0},
         nullptr},
        {"filter accepts the left half", [this] { b->AddComponent<LeftHalfOnly>(); }, {50, 0}, "b"},
        // Sizes and anchors come from the parents' rects.
        {"anchored in the parent's corner", [this] { InCorner(*a1); }, {-80, -80}, "a1"},
        {"anchored in the corner, not the middle", [this] { InCorner(*a1); }, {-10, 0}, "a"},
        {"stretched over the parent", [this] { a1->Rect()->Stretch(); }, {-95, 90}, "a1"},
    };
    for (const Case& c : cases) {
        if (c.change) c.change();
        // Must be read before the rebuild, which destroys the node it points to.
        Node* hit = runtime.events.RaycastAt(Screen(c.at));
        EXPECT_EQ(hit ? hit->Name() : "(none)", c.expected ? c.expected : "(none)") << c.what;
        EXPECT_EQ(runtime.events.LastHit(), hit);
        Rebuild();
    }
}

// A raycast skips a subtree that holds no raycast target. Each case starts
// from a subtree at x = 300 that holds none (a plain rect node with a child
// whose image is no target) and has been skipped once, then changes it, or
// moves a target into it or out of it.
TEST_F(EventSystemTest, ASkippedSubtreeIsHitOnceItHoldsATarget) {
    struct Case {
        const char* what;
        // The nodes come in as arguments because the loop makes a new pair for each case.
        std::function<void(Node& holder, Node& inner)> change;
        const char* expected;  // null: nothing hit
    };
    const Case cases[] = {
        {"nothing changed", nullptr, nullptr},
        {"raycastTarget switched on",
         [](Node&, Node& inner) { inner.GetComponent<Image>()->SetRaycastTarget(true); }, "inner"},
        {"an image added to the holder", [](Node& holder, Node&) { holder.AddComponent<Image>(); },
         "holder"},
        {"a new child with an image",
         [this](Node& holder, Node&) {
             Box(&holder, "new", {0, 0}, {40, 40});
         },
         "new"},
        {"a target moved in from elsewhere",
         [this](Node& holder, Node&) {
             // Passing false keeps the local position, so the box moves from the canvas centre to
             // the holder's, at x = 300. The move has to end the skipping although nothing about
             // the box itself has changed.
             Box("mover", {0, 0}, {40, 40})->SetParent(&holder, false);
         },
         "mover"},
        {"a subtree holding a target moved in",
         [this](Node& holder, Node&) {
             // The node that moves has no image; the target is one level further down, so looking
             // at the moved node alone would miss it.
             Node* group = canvas->GetNode()->CreateChild("group");
             group->MakeRect();
             Box(group, "deep", {0, 0}, {40, 40});
             group->SetParent(&holder, false);
         },
         "deep"},
        {"a child target under a node that is one itself",
         [this](Node& holder, Node&) {
             // The holder is found as a target first. That must not end the search there once a
             // child lies above it.
             holder.AddComponent<Image>();
             EXPECT_EQ(runtime.events.RaycastAt(Screen({300, 0})), &holder);
             Box(&holder, "above", {0, 0}, {40, 40});
         },
         "above"},
        {"a subtree built apart added",
         [](Node& holder, Node&) {
             // The image is already in place when the subtree joins the scene, so adding the node
             // is the moment that counts.
             auto built = std::make_unique<Node>("built");
             built->MakeRect().SetSizeDelta({40, 40});
             built->AddComponent<Image>();
             holder.AddChild(std::move(built));
         },
         "built"},
        {"a target activated under it",
         [this](Node& holder, Node&) {
             Node* late = Box(&holder, "late", {0, 0}, {40, 40});
             late->SetActive(false);
             // With its one target inactive the subtree yields nothing again, so the activation
             // that follows has to undo a fresh skip.
             EXPECT_EQ(runtime.events.RaycastAt(Screen({300, 0})), nullptr);
             late->SetActive(true);
         },
         "late"},
        {"the second of two targets after the first moved out",
         [this](Node& holder, Node&) {
             // Two targets share the holder. If the first to leave marked the subtree as empty,
             // the one that stays could no longer be hit.
             Box(&holder, "stays", {0, 0}, {40, 40});
             Node* leaves = Box(&holder, "leaves", {0, 0}, {40, 40});
             EXPECT_EQ(runtime.events.RaycastAt(Screen({300, 0})), leaves);
             // Passing true keeps the world position, so the box would still lie at x = 300, now
             // above the holder. The next line takes it out of the way.
             leaves->SetParent(canvas->GetNode(), true);
             leaves->SetLocalPosition({-300, 0, 0});
         },
         "stays"},
        {"the second of two images after the first was destroyed",
         [this](Node& holder, Node&) {
             // Tries both ways of losing a target: a child node below a node that is a target
             // itself, then the image component of the holder. Each removal gets a frame to take
             // effect, and the remaining target must survive both.
             Node* stays = Box(&holder, "stays", {0, 0}, {40, 40});
             Box(stays, "goes", {0, 0}, {40, 40});
             Node::Destroy(stays->Find("goes"));
             RunFrames(1);
             holder.AddComponent<Image>();
             runtime.scene.QueueDestroy(holder.GetComponent<Image>());
             RunFrames(1);
         },
         "stays"},
    };
    for (const Case& c : cases) {
        Node* holder = canvas->GetNode()->CreateChild("holder");
        holder->MakeRect().SetAnchoredPosition({300, 0});
        Node* inner = Box(holder, "inner", {0, 0}, {40, 40});
        inner->GetComponent<Image>()->SetRaycastTarget(false);
        // Part of the set-up as much as a check: this raycast gives the subtree the chance to be
        // skipped before the change. Without it the case would pass even if a skip were never
        // undone.
        ASSERT_EQ(runtime.events.RaycastAt(Screen({300, 0})), nullptr) << c.what;
        if (c.change) c.change(*holder, *inner);
        Node* hit = runtime.events.RaycastAt(Screen({300, 0}));
        EXPECT_EQ(hit ? hit->Name() : "(none)", c.expected ? c.expected : "(none)") << c.what;
        Rebuild();
    }
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasWinsWhateverTheSceneOrder) {
    // Created before the back canvas, so scene order alone would put it underneath. The points
    // then peel off one canvas at a time: f reaches to -50, a to -100 and k to -150.
    Canvas* front = MakeCanvas("front", 5);
    Canvas* back = MakeCanvas("back", -5);
    Box(front->GetNode(), "f", {0, 0}, {100, 100});
    Box(back->GetNode(), "k", {0, 0}, {300, 300});
    EXPECT_EQ(HitAt(0)->Name(), "f");
    EXPECT_EQ(HitAt(-80)->Name(), "a") << "the default canvas is above the back one";
    EXPECT_EQ(HitAt(-120)->Name(), "k");
}

TEST_F(EventSystemTest, PressBubblesToTheFirstHandlerAndClicksOnlyOverIt) {
    a->AddComponent<Probe>(journal);
    b->AddComponent<Probe>(journal);
    runtime.events.PointerDown(Screen({-10, 0}));  // on a1, which has no handler
    EXPECT_EQ(runtime.events.Pointer().pressTarget.Get(), a);
    EXPECT_EQ(runtime.events.Pointer().rawPressTarget.Get(), a1);
    // The release is over a but no longer over a1. It still clicks, because what counts is the
    // handler that took the press, not the node that was hit first.
    runtime.events.PointerUp(Screen({-80, 0}));  // still over a
    // Hovering reaches a although the pointer is on its child, and lifting the finger ends the
    // hover after the click.
    EXPECT_EQ(journal, (Journal{"a.Enter", "a.Down", "a.Up", "a.Click", "a.Exit"}));

    journal.clear();
    runtime.events.PointerDown(Screen({-80, 0}));
    // Far more than ten pixels, but neither node handles drags, so the press simply stays with a.
    runtime.events.PointerMove(Screen({80, 0}));
    runtime.events.PointerUp(Screen({80, 0}));
    EXPECT_EQ(journal, (Journal{"a.Enter", "a.Down", "a.Exit", "b.Enter", "a.Up", "b.Exit"}))
        << "released over another handler: up to the press target, no click";
}

TEST_F(EventSystemTest, DragStartsTenPixelsFromThePress) {
    struct Case {
        float distance;
        Journal expected;
    };
    // The move that starts a drag also brings a first Drag, and the second move brings the other.
    // As the press and the drag belong to the same node, the release still clicks, and EndDrag
    // comes last.
    const Case cases[] = {
        {9, {"b.Down", "b.Up", "b.Click"}},
        {11, {"b.Down", "b.BeginDrag", "b.Drag", "b.Drag", "b.Up", "b.Click", "b.EndDrag"}},
    };
    DragProbe* probe = b->AddComponent<DragProbe>(journal);
    for (const Case& c : cases) {
        journal.clear();
        Vec2 press = Screen({100, 0});
        runtime.events.PointerDown(press);
        // The factors 0.6 and 0.8 make the first offset exactly as long as the distance. For 11 it
        // is (6.6, 8.8); going back by 2 gives (4.6, 8.8), about 9.9 long, so the drag has to go
        // on below its own threshold.
        Vec2 back = press + Vec2{c.distance * 0.6f - 2, c.distance * 0.8f};
        runtime.events.PointerMove(press + Vec2{c.distance * 0.6f, c.distance * 0.8f});
        runtime.events.PointerMove(back);  // nearer again: a started drag goes on
        EXPECT_EQ(runtime.events.IsDragging(), c.distance > 10);
        runtime.events.PointerUp(back);
        EXPECT_EQ(WithoutHover(journal), c.expected) << c.distance << " px";
    }
    // A delta runs from the previous position, not from the press: 4.6 - 6.6 = -2.
    EXPECT_EQ(probe->lastDelta, (Vec2{-2, 0}));
}

TEST_F(EventSystemTest, DragOfAParentTakesThePressFromAChildButton) {
    a->AddComponent<DragProbe>(journal);
    a1->AddComponent<Probe>(journal);
    Vec2 press = Screen({-10, 0});
    runtime.events.PointerDown(press);
    runtime.events.PointerMove(press + Vec2{0, 5});
    // This step is 7 pixels long, but the pointer is now 12 from the press, and that distance
    // decides. The child gets its Up between BeginDrag and the first Drag; the real release then
    // brings it neither another Up nor a click.
    runtime.events.PointerMove(press + Vec2{0, 12});
    runtime.events.PointerUp(press + Vec2{0, 12});
    EXPECT_EQ(WithoutHover(journal),
              (Journal{"a1.Down", "a.BeginDrag", "a1.Up", "a.Drag", "a.EndDrag"}));
}

TEST_F(EventSystemTest, HandlersMayDestroyWhatThePointerIsOn) {
    class Destroyer : public Component, public IPointerDownHandler {
      public:
        // Destroys the node this component sits on while the event is still being handed to that
        // node's handlers.
        void OnPointerDown(PointerEventData&) override { Node::DestroyImmediate(GetNode()); }
    };
    // One probe before the destroyer and one after it. Both see Enter, but Down reaches just the
    // first, since the second is gone before its turn.
    b->AddComponent<Probe>(journal);
    b->AddComponent<Destroyer>();
    b->AddComponent<Probe>(journal);
    runtime.events.PointerDown(Screen({100, 0}));
    // The press target no longer exists. Moving and releasing must bring no further entries and
    // still leave the pointer up.
    runtime.events.PointerMove(Screen({110, 20}));
    runtime.events.PointerUp(Screen({110, 20}));
    EXPECT_EQ(journal, (Journal{"b.Enter", "b.Enter", "b.Down"}));
    EXPECT_FALSE(runtime.events.IsPointerDown());
    // x = 100 is a's right edge, which counts as inside; with b gone, a is what lies there.
    EXPECT_EQ(HitAt(100)->Name(), "a");
}

TEST_F(EventSystemTest, PointerEventsFromInsideAHandlerAreRefused) {
    class Reentrant : public Component, public IPointerDownHandler {
      public:
        void OnPointerDown(PointerEventData& e) override {
            // Asks for a release in the middle of the press. The call is refused with one error,
            // so the pointer stays down.
            Runtime::Current()->events.PointerUp(e.position);
        }
    };
    LogCapture log;
    b->AddComponent<Reentrant>();
    // Comes after the offending handler and still gets its Down, so the refused call doesn't break
    // off the running dispatch.
    b->AddComponent<Probe>(journal);
    runtime.events.PointerDown(Screen({100, 0}));
    EXPECT_TRUE(runtime.events.IsPointerDown());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    runtime.events.PointerUp(Screen({100, 0}));
    EXPECT_EQ(journal, (Journal{"b.Enter", "b.Down", "b.Up", "b.Click", "b.Exit"}));
}

// The release of the first press was lost: the second press cancels it, so
// the first is never clicked (nor its drag dropped), and then goes on as usual.
TEST_F(EventSystemTest, ASecondPressWithoutReleaseCancelsTheFirst) {
    a->AddComponent<Probe>(journal);
    runtime.events.PointerDown(Screen({-80, 0}));
    runtime.events.PointerDown(Screen({-80, 0}));
    runtime.events.PointerUp(Screen({-80, 0}));
    // The cancel ends the hover as well, which is why the second press begins with an Enter of its
    // own.
    EXPECT_EQ(journal, (Journal{"a.Enter", "a.Down", "a.Up(canceled)", "a.Exit", "a.Enter",
                                "a.Down", "a.Up", "a.Click", "a.Exit"}));

    journal.clear();
    b->AddComponent<DragProbe>(journal);
    Vec2 press = Screen({100, 0});
    runtime.events.PointerDown(press);
    // Twenty pixels, enough to have a drag running when the second press comes.
    runtime.events.PointerMove(press + Vec2{0, 20});
    runtime.events.PointerDown(press);
    EXPECT_FALSE(runtime.events.Pointer().canceled) << "only during the cancel";
    // Both the press and the drag are closed as canceled, the Up first, before the new Down. No
    // click appears between them.
    EXPECT_EQ(WithoutHover(journal), (Journal{"b.Down", "b.BeginDrag", "b.Drag", "b.Up(canceled)",
                                              "b.EndDrag(canceled)", "b.Down"}));
}

}  // namespace
}  // namespace pf::test
