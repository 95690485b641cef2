/*
 * Checks toast messages and the tap mask that locks input for a while. ToastMgr::Show builds a
 * toast from the layout prefab under the manager's node, and each toast then fades in, holds,
 * fades out and removes itself. Toasts run in real time and go on while the clock's scale is 0,
 * whereas the tap mask counts game time and stays locked then. Both parts step the runtime and
 * look at the scene between steps.
 */
#include <memory>

#include "game/framework/ToastMgr.h"
#include "game/framework/UITapMask.h"
#include "game/framework/UIToast.h"
#include "platform/core/Log.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/platform/RuntimeFixture.h"

namespace gg {
namespace {

class ToastTest : public pf::test::RuntimeFixture {
  protected:
    void SetUp() override {
        parent = runtime.scene.CreateNode("toasts");
        parent->AddComponent<ToastMgr>();
    }

    static std::unique_ptr<pf::Node> BuildToast() {
        auto root = std::make_unique<pf::Node>("layToast");
        auto* toast = root->AddComponent<UIToast>();
        toast->canvas = root->AddComponent<pf::CanvasGroup>();
        // Starts invisible, so a visible toast proves that the fade-in ran.
        toast->canvas->SetAlpha(0);
        toast->label = root->CreateChild("label")->AddComponent<pf::Text>();
        return root;
    }
    static float Alpha(pf::Node* toast) {
        return toast->GetComponent<pf::CanvasGroup>()->GetAlpha();
    }
    static std::string Label(pf::Node* toast) {
        return toast->GetComponent<UIToast>()->label->GetText();
    }

    pf::Prefab layout{"layToast", BuildToast};
    pf::Node* parent = nullptr;
};

TEST_F(ToastTest, EachToastRunsItsOwnTimelineAndCancelRemovesOnlyTheLast) {
    ToastMgr::Show(&layout, "first");
    RunSeconds(0.5f);
    ToastMgr::Show(&layout, "second");
    ASSERT_EQ(parent->ChildCount(), 2);
    pf::Node* first = parent->GetChild(0);
    pf::Node* second = parent->GetChild(1);
    EXPECT_EQ(Label(first), "first");
    EXPECT_EQ(Label(second), "second");
    EXPECT_EQ(first->LocalPosition(), (pf::Vec3{0, -280, 0}));
    EXPECT_EQ(second->LocalPosition(), first->LocalPosition());

    // Only the newest toast is cancelled; the first keeps its own timeline.
    ToastMgr::Cancel();
    RunFrames(1);
    ASSERT_EQ(parent->ChildCount(), 1);
    EXPECT_EQ(parent->GetChild(0), first);
    RunSeconds(1.5f);  // 2.0 s after the first Show
    EXPECT_EQ(parent->ChildCount(), 1);
    // About 2.2 s after its Show the first toast has removed itself, and no current toast is left.
    RunSeconds(0.2f);
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_EQ(ToastMgr::Current(), nullptr);
    ToastMgr::Cancel();  // nothing left: no effect
}

TEST_F(ToastTest, ToastsFadeInHoldAndFadeOutWhileTimeStandsStill) {
    runtime.clock.SetTimeScale(0);
    ToastMgr::Show(&layout, "paused");
    pf::Node* toast = parent->GetChild(0);
    // The toast destroys itself during this test, so its end is read through a weak reference.
    pf::Weak<pf::Node> weak = toast;
    // Part of the way into the fade-in; by 0.45 s the toast is fully opaque.
    RunSeconds(0.15f);
    EXPECT_GT(Alpha(toast), 0.2f);
    EXPECT_LT(Alpha(toast), 0.95f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha(toast), 1);
    RunSeconds(1.5f);  // 1.95 s: fading out
    EXPECT_LT(Alpha(toast), 1);
    RunSeconds(0.25f);
    EXPECT_FALSE(weak.IsAlive());
}

TEST_F(ToastTest, AnEmptyMessageShowsNothing) {
    pf::LogCapture log;
    ToastMgr::Show(&layout, "");
    EXPECT_EQ(parent->ChildCount(), 0);
    // An empty message is ignored without a log entry.
    EXPECT_EQ(log.Lines().size(), 0u);
}

class TapMaskTest : public pf::test::RuntimeFixture {
  protected:
    void SetUp() override {
        mask = runtime.scene.CreateNode("mask")->AddComponent<UITapMask>();
        RunFrames(1);  // an idle mask switches itself off
    }
    bool Locked() const { return mask->GetNode()->ActiveSelf(); }

    UITapMask* mask = nullptr;
};

TEST_F(TapMaskTest, TheLockLastsItsBudgetOfGameTime) {
    ASSERT_EQ(UITapMask::Ins, mask);
    EXPECT_FALSE(Locked());
    UITapMask::Ins->Set(1);
    // Add extends the running lock: 1 + 0.5 = 1.5 s, so it holds at 1.45 s and is released by 1.55
    // s.
    UITapMask::Ins->Add(0.5f);
    RunSeconds(1.45f);
    EXPECT_TRUE(Locked());
    RunSeconds(0.1f);
    EXPECT_FALSE(Locked());
}

TEST_F(TapMaskTest, AShortenedOrZeroLockIsReleasedByTheNextFrame) {
    struct Case {
        const char* name;
        float set;
        float add;
    };
    for (const Case& c : {Case{"Add(-2)", 1, -2}, Case{"Set(0)", 0, 0}}) {
        SCOPED_TRACE(c.name);
        // The mask is off after SetUp and after each case, so it is switched on again here.
        mask->GetNode()->SetActive(true);
        mask->Set(c.set);
        mask->Add(c.add);
        // 1 − 2 leaves the budget below zero, yet Set and Add do not release the lock themselves;
        // the next frame does.
        EXPECT_TRUE(Locked());
        RunFrames(1);
        EXPECT_FALSE(Locked());
    }
}

TEST_F(TapMaskTest, AtTimeScaleZeroTheLockNeverRunsOut) {
    runtime.clock.SetTimeScale(0);
    mask->Set(0.5f);
    // Three seconds at scale 0 use none of the 0.5 s budget.
    RunSeconds(3);
    EXPECT_TRUE(Locked());
    runtime.clock.SetTimeScale(1);
    RunSeconds(0.6f);
    EXPECT_FALSE(Locked());
}

}  // namespace
}  // namespace gg
