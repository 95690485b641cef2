/*
 * Drives an Animator with small hand-made clips and checks which clip plays, how the node is posed
 * and which events come out. The fixture builds the dialog node inactive, so a test decides when
 * the entry clip starts by activating it. From there playback runs through Enter into the looping
 * Idle, and a trigger leads to Exit, while RunFrames moves the clock in fixed steps. Events arrive
 * at two places: first at the receiver component on the same node, then at the onEvent listener
 * that fills the events list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IAnimationEventHandler.h"
#include "tests/platform/RuntimeFixture.h"

namespace pf::test {
namespace {

using Property = AnimationClip::Property;

// Stands in for a dialog: hides its node when the exit clip says so.
class ExitReceiver : public Component, public IAnimationEventHandler {
  public:
    // Records before it hides, so the call that deactivates the node is still in the list. Other
    // events, such as Pulse from Idle, are recorded without touching the node.
    void OnAnimationEvent(const std::string& name, int value) override {
        calls.push_back(name + ":" + std::to_string(value));
        if (name == "OnAnimExit" && value == 1) node().SetActive(false);
    }
    std::vector<std::string> calls;
};

class AnimatorTest : public RuntimeFixture {
  protected:
    void SetUp() override {
        node = runtime.scene.CreateNode("dialog");
        node->SetActive(false);
        node->MakeRect();
        group = node->AddComponent<CanvasGroup>();
        receiver = node->AddComponent<ExitReceiver>();
        animator = node->AddComponent<Animator>();
        // Keys are time and value, linear in between: after one 0.1 s frame Scale and Alpha are
        // both 0.1 / 0.2 = 0.5.
        animator->AddClip(AnimationClip("Enter", 0.2f)
                              .AddKey(Property::Scale, 0, 0)
                              .AddKey(Property::Scale, 0.2f, 1)
                              .AddKey(Property::Alpha, 0, 0)
                              .AddKey(Property::Alpha, 0.2f, 1));
        // Starts at the scale Enter ends with and returns to it, so neither the change of clip nor
        // the loop makes a jump.
        animator->AddClip(AnimationClip("Idle", 1, true)
                              .AddKey(Property::Scale, 0, 1)
                              .AddKey(Property::Scale, 0.5f, 1.1f)
                              .AddKey(Property::Scale, 1, 1)
                              .AddEvent(0.5f, "Pulse"));
        // Halfway, at 0.1 s, the offset is -50 x 0.5 = -25. The end event comes when the 0.2 s are
        // used up.
        animator->AddClip(AnimationClip("Exit", 0.2f)
                              .AddKey(Property::Scale, 0, 1)
                              .AddKey(Property::Scale, 0.2f, 0)
                              .AddKey(Property::OffsetY, 0, 0)
                              .AddKey(Property::OffsetY, 0.2f, -50)
                              .AddEndEvent("OnAnimExit", 1));
        animator->entryClip = "Enter";
        animator->SetNext("Enter", "Idle");
        animator->AddTrigger("AnimExit", "Exit");
        animator->onEvent.AddListener(
            [this](const std::string& name, int) { events.push_back(name); });
    }
    float Scale() const { return node->LocalScale().x; }

    Node* node = nullptr;
    CanvasGroup* group = nullptr;
    ExitReceiver* receiver = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, EntryOnEnableThenIdleThenTriggeredExitFiresItsEndEvent) {
    node->SetActive(true);
    EXPECT_EQ(animator->CurrentClip(), "Enter");
    EXPECT_FLOAT_EQ(Scale(), 0) << "posed at once, before the first frame";
    RunFrames(1, 0.1f);
    EXPECT_NEAR(Scale(), 0.5f, 1e-5f);
    EXPECT_NEAR(group->GetAlpha(), 0.5f, 1e-5f);
    // 0.3 s have now passed, clearly beyond Enter's 0.2 s, so the check doesn't hang on what
    // happens exactly at the end of the clip.
    RunFrames(2, 0.1f);
    EXPECT_EQ(animator->CurrentClip(), "Idle");

    // The hash and the plain name address the same trigger; both forms are used here.
    static const int kExit = Animator::StringToHash("AnimExit");
    animator->SetTrigger(kExit);
    EXPECT_EQ(animator->CurrentClip(), "Exit");
    animator->SetTrigger("AnimExit");  // already exiting: no restart
    RunFrames(1, 0.1f);
    EXPECT_NEAR(Scale(), 0.5f, 1e-5f);
    EXPECT_NEAR(node->LocalPosition().y, -25, 1e-4f) << "offset rides on the laid-out position";
    EXPECT_TRUE(receiver->calls.empty());
    RunFrames(1, 0.1f);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnAnimExit:1"}));
    EXPECT_FALSE(node->ActiveSelf()) << "the receiver hid the node at the end of the exit";
    EXPECT_TRUE(events.empty()) << "a handler that deactivates the node stops the dispatch";

    // Activating again begins with the entry clip instead of resuming Exit, whose end event
    // therefore doesn't come a second time.
    node->SetActive(true);
    EXPECT_EQ(animator->CurrentClip(), "Enter");
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_NEAR(node->LocalPosition().y, 0, 1e-4f) << "a clip without offset removes it";
    RunFrames(3, 0.1f);
    EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsEveryLoop) {
    node->SetActive(true);
    // Replaces the entry clip that activation has just started, so time counts from Idle's
    // beginning: 2.2 s are two full loops and 0.2 s of the third.
    animator->Play("Idle");
    RunFrames(22, 0.1f);  // 2.2 s: events at 0.5 and 1.5
    EXPECT_EQ(events, (std::vector<std::string>{"Pulse", "Pulse"}));
    EXPECT_NEAR(animator->CurrentTime(), 0.2f, 1e-4f);
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(AnimatorTest, GameTimeStopsAtTimeScaleZeroUnscaledDoesNot) {
    node->SetActive(true);
    runtime.clock.SetTimeScale(0);
    RunFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(Scale(), 0);
    // The frame spent at time scale 0 must not be made up for: after this switch one frame gives
    // 0.5, not the 1 that two frames would give.
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    RunFrames(1, 0.1f);
    EXPECT_NEAR(Scale(), 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, BadRequestsAreLoggedAndIgnored) {
    LogCapture log;
    animator->SetTrigger("AnimExit");  // inactive: ignored quietly
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    node->SetActive(true);
    animator->SetTrigger("Nope");
    animator->Play("Missing");
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(animator->CurrentClip(), "Enter");

    Node* bare = runtime.scene.CreateNode("bare");
    Animator* noGroup = bare->AddComponent<Animator>();
    noGroup->AddClip(AnimationClip("Fade", 1).AddKey(Property::Alpha, 0, 0));
    // Alpha is animated but the node has no CanvasGroup. The problem lasts for three frames and
    // may add just one error to the two above.
    noGroup->Play("Fade");
    RunFrames(3);
    EXPECT_EQ(log.Count(LogLevel::Error), 3) << "one line for the missing canvas group";
}

TEST_F(AnimatorTest, EventHandlerMayDestroyTheNode) {
    animator->onEvent.AddListener(
        [this](const std::string&, int) { Node::DestroyImmediate(node); });
    // An enabled receiver would hide the node first and stop the dispatch before it reached the
    // destroying listener.
    receiver->SetEnabled(false);
    node->SetActive(true);
    animator->SetTrigger("AnimExit");
    // The second frame ends Exit and destroys the node from inside the animator's own dispatch;
    // the third must run without it. The node pointer dangles by then, so the check looks the node
    // up by name.
    RunFrames(3, 0.1f);
    EXPECT_EQ(runtime.scene.FindByName("dialog"), nullptr);
}

}  // namespace
}  // namespace pf::test
