/*
 * Checks when delayed and repeated work tied to a component runs, and what stops it early. The
 * tests queue lambdas that push a label to the fixture's list or count their steps, then run
 * frames and compare the result. Time moves by the frames a test runs, so the order of queueing,
 * clock changes and frames decides the outcome.
 */
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "tests/platform/RuntimeFixture.h"

namespace pf::test {
namespace {

class Owner : public Component {};

class SchedulerTest : public RuntimeFixture {
  protected:
    Owner* MakeOwner() { return runtime.scene.CreateNode("owner")->AddComponent<Owner>(); }
    std::vector<std::string> ran;
};

// The later item is queued first, so running in queue order would fail. The first frame ends at
// 0.33 and releases 0.25; the second ends at 0.67 and releases 0.6.
TEST_F(SchedulerTest, DueWorkRunsInOrderOfDueTime) {
    Owner* owner = MakeOwner();
    owner->Post(0.6f, [this] { ran.push_back("0.6"); });
    owner->Post(0.25f, [this] { ran.push_back("0.25"); });
    RunFrames(1, 1.0f / 3);
    RunFrames(1, 1.0f / 3);
    EXPECT_EQ(ran, (std::vector<std::string>{"0.25", "0.6"}));
}

TEST_F(SchedulerTest, ZeroDelayWaitsForALaterFrame) {
    Owner* owner = MakeOwner();
    runtime.Frame(kFrame);
    owner->Post(0, [this] { ran.push_back("now"); });
    // A negative delay is treated like zero: neither runs inside Post, and both run in the next
    // frame.
    owner->Post(-1, [this] { ran.push_back("negative"); });
    EXPECT_TRUE(ran.empty());
    runtime.Frame(kFrame);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(SchedulerTest, TimeScaleZeroHoldsScaledWaitsButNotUnscaledOnes) {
    Owner* owner = MakeOwner();
    runtime.clock.SetTimeScale(0);
    owner->Post(0.1f, [this] { ran.push_back("scaled"); });
    owner->PostUnscaled(0.1f, [this] { ran.push_back("unscaled"); });
    // The scaled wait still has its full 0.1 left after this second, so it needs the run at scale
    // 1 below.
    RunSeconds(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"unscaled"}));
    runtime.clock.SetTimeScale(1);
    RunSeconds(0.2f);
    EXPECT_EQ(ran, (std::vector<std::string>{"unscaled", "scaled"}));
}

TEST_F(SchedulerTest, WorkEndsWithItsOwner) {
    Owner* owner = MakeOwner();
    owner->Post(0.1f, [this] { ran.push_back("post"); });
    owner->Invoke("Tick", 0.1f, [this] { ran.push_back("invoke"); });
    Node::Destroy(owner->GetNode());
    RunSeconds(0.5f);
    EXPECT_TRUE(ran.empty());
}

TEST_F(SchedulerTest, DeactivationStopsRoutinesButNotInvokes) {
    Owner* owner = MakeOwner();
    owner->Post(0.1f, [this] { ran.push_back("post"); });
    owner->Invoke("Tick", 0.1f, [this] { ran.push_back("invoke"); });
    // The posted work is dropped with the deactivation, as a routine is, while the named invoke
    // still fires.
    owner->GetNode()->SetActive(false);
    RunSeconds(0.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"invoke"}));
}

TEST_F(SchedulerTest, InvokeCanBeCancelledByName) {
    Owner* owner = MakeOwner();
    owner->Invoke("A", 0.1f, [this] { ran.push_back("A"); });
    owner->Invoke("B", 0.1f, [this] { ran.push_back("B"); });
    EXPECT_TRUE(owner->IsInvoking("A"));
    owner->CancelInvoke("A");
    EXPECT_FALSE(owner->IsInvoking("A"));
    RunSeconds(0.3f);
    EXPECT_EQ(ran, (std::vector<std::string>{"B"}));
}

TEST_F(SchedulerTest, RoutineStepsThroughItsWaits) {
    Owner* owner = MakeOwner();
    int step = 0;
    // Steps run at about 0, 0.1 and 0.2 seconds; the third returns Done, so the rest of the 0.5
    // seconds adds no fourth.
    owner->StartRoutine([&]() -> Wait {
        ++step;
        return step < 3 ? Wait::Seconds(0.1f) : Wait::Done();
    });
    EXPECT_EQ(step, 1) << "the first step runs at once";
    RunSeconds(0.5f);
    EXPECT_EQ(step, 3);
}

TEST_F(SchedulerTest, FixedStepsFollowScaledTime) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    Counter* counter = runtime.scene.CreateNode("c")->AddComponent<Counter>();
    runtime.Frame(kFrame);  // Start runs before fixed steps count
    int before = counter->steps;
    RunFrames(45);
    // The tolerance of one allows for frame time left over between fixed steps.
    EXPECT_NEAR(counter->steps - before, 50, 1);
    runtime.clock.SetTimeScale(0);
    before = counter->steps;
    RunFrames(45);
    EXPECT_EQ(counter->steps, before);
}

}  // namespace
}  // namespace pf::test
