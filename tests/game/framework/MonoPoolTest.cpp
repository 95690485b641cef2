/*
 * Checks the node pools of MonoPoolMgr and the small components that hide, return, destroy or turn
 * their own node. The manager builds one pool per template name when its node is activated; Spawn
 * then takes an idle copy or makes a clone, and DeSpawn finds the way back by the node's name.
 * MonoDeSpawn makes that return by itself after a delay. The timer tests use a plain fixture
 * without pools and check each delay just before and just after it ends.
 */
#include <memory>

#include "game/framework/MonoActive.h"
#include "game/framework/MonoDeSpawn.h"
#include "game/framework/MonoDestroy.h"
#include "game/framework/MonoPoolMgr.h"
#include "game/framework/MonoRotate.h"
#include "platform/core/Log.h"
#include "platform/scene/Prefab.h"
#include "tests/platform/RuntimeFixture.h"

namespace gg {
namespace {

class MonoPoolTest : public pf::test::RuntimeFixture {
  protected:
    void SetUp() override {
        pf::Node* node = runtime.scene.CreateNode("pools");
        // The manager, the stage and the templates all sit at different places, so a spawned
        // node's world position shows whether a parent's offset got into it.
        node->SetLocalPosition({10, 0, 0});
        // The node stays inactive while the list is filled, because the pools are built on
        // activation; on an active node the manager would be created with an empty list.
        node->SetActive(false);
        pools = node->AddComponent<MonoPoolMgr>();
        // The null and the repeated spark must add nothing, so four entries give two pools.
        pools->templates = {&spark, nullptr, &spark, &fading};
        node->SetActive(true);
        stage = runtime.scene.CreateNode("stage");
        stage->SetLocalPosition({100, 0, 0});
    }

    // Templates sit at (5, 5) so that placements can be told apart.
    static std::unique_ptr<pf::Node> Build(const char* name, bool deSpawns) {
        auto node = std::make_unique<pf::Node>(name);
        node->SetLocalPosition({5, 5, 0});
        if (deSpawns) node->AddComponent<MonoDeSpawn>();
        return node;
    }

    pf::Prefab spark{"spark", [] { return Build("spark", false); }};
    pf::Prefab fading{"fading", [] { return Build("fading", true); }};
    MonoPoolMgr* pools = nullptr;
    pf::Node* stage = nullptr;
};

TEST_F(MonoPoolTest, OnePoolPerTemplateNameEachPrefilledWithOneIdleCopy) {
    ASSERT_EQ(pools->GetNode()->ChildCount(), 2);
    for (const char* name : {"spark", "fading"}) {
        SCOPED_TRACE(name);
        MonoPoolItem* pool = pools->GetPool(name);
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->IdleCount(), 1);
        pf::Node* storage = pools->GetNode()->Find(name);
        ASSERT_NE(storage, nullptr);
        // Storage and copy are both switched off, so a spawned node needs its own active flag set
        // besides the new parent.
        EXPECT_FALSE(storage->ActiveSelf());
        ASSERT_EQ(storage->ChildCount(), 1);
        EXPECT_EQ(storage->GetChild(0)->Name(), name);
        EXPECT_FALSE(storage->GetChild(0)->ActiveSelf());
    }
}

TEST_F(MonoPoolTest, IdleCopiesComeFirstThenFreshClonesAtTheOrigin) {
    pf::Node* idle = pools->GetNode()->Find("spark")->GetChild(0);
    pf::Node* first = pools->Spawn("spark", stage);
    pf::Node* second = pools->Spawn("spark", stage);

    EXPECT_EQ(first, idle);
    EXPECT_NE(second, idle);
    for (pf::Node* n : {first, second}) {
        EXPECT_EQ(n->Parent(), stage);
        EXPECT_TRUE(n->ActiveInHierarchy());
        // Clones carry the plain template name, which DeSpawn needs to find their pool.
        EXPECT_EQ(n->Name(), "spark");
    }
    // The pre-filled copy kept the template's world placement; a clone starts at the origin.
    EXPECT_EQ(first->WorldPosition(), (pf::Vec3{5, 5, 0}));
    EXPECT_EQ(second->WorldPosition(), (pf::Vec3{0, 0, 0}));
}

TEST_F(MonoPoolTest, AReturnedNodeIsTheNextOneSpawned) {
    pf::Node* a = pools->Spawn("spark", stage);
    // The 5 s delay does not hold back a pooled node: it is inactive and back in storage before
    // any frame runs.
    pools->DeSpawn(a, 5);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), pools->GetNode()->Find("spark"));
    EXPECT_EQ(pools->Spawn("spark", stage), a);
}

TEST_F(MonoPoolTest, MonoDeSpawnReturnsItsNodeAfterEachSpawn) {
    // The second round shows that the timer starts afresh when the same copy is spawned again. The
    // node is out at 2.9 s and back at 3.1 s.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        pf::Node* n = pools->Spawn("fading", stage);
        RunSeconds(2.9f);
        EXPECT_TRUE(n->ActiveInHierarchy());
        RunSeconds(0.2f);
        EXPECT_FALSE(n->ActiveSelf());
        EXPECT_EQ(pools->GetPool("fading")->IdleCount(), 1);
    }
}

TEST_F(MonoPoolTest, UnpooledNodesAreDestroyedAfterTheDelay) {
    pf::Node* n = pools->Spawn("spark", stage);
    // With the new name no pool matches, so DeSpawn falls back to destroying the node after its
    // delay.
    n->SetName("renamed");
    // The weak reference can be asked after the node is gone, where the plain pointer would
    // dangle.
    pf::Weak<pf::Node> weak = n;
    pools->DeSpawn(n, 2);
    RunSeconds(1.9f);
    EXPECT_TRUE(weak.IsAlive());
    RunSeconds(0.2f);
    EXPECT_FALSE(weak.IsAlive());
    EXPECT_EQ(pools->GetPool("spark")->IdleCount(), 0);
}

TEST_F(MonoPoolTest, AnUnknownNameSpawnsNothing) {
    pf::LogCapture log;
    EXPECT_EQ(pools->Spawn("missing", stage), nullptr);
    EXPECT_EQ(stage->ChildCount(), 0);
    EXPECT_EQ(log.Count(pf::LogLevel::Error), 1);
}

TEST_F(MonoPoolTest, ADuplicatePersistentManagerBuildsNoPools) {
    // Removes the manager made in SetUp, so that `keeper` is the first one and holds the instance.
    runtime.scene.DestroyAll();
    pf::Node* first = runtime.scene.CreateNode("first");
    first->SetActive(false);
    auto* keeper = first->AddComponent<MonoPoolMgr>();
    keeper->isNotDestroyOnLoad = true;
    first->SetActive(true);
    pf::Node* dup = runtime.scene.CreateNode("dup");
    dup->SetActive(false);
    auto* copy = dup->AddComponent<MonoPoolMgr>();
    copy->isNotDestroyOnLoad = true;
    // With a template to build from, a null pool below means the duplicate skipped building, not
    // that it had nothing to build.
    copy->templates = {&spark};
    dup->SetActive(true);
    EXPECT_TRUE(copy->IsThisDestroy());
    EXPECT_EQ(copy->GetPool("spark"), nullptr);
    EXPECT_EQ(MonoPoolMgr::Ins(), keeper);
}

class SelfTimerTest : public pf::test::RuntimeFixture {};

TEST_F(SelfTimerTest, MonoActiveHidesItsNodeAfterEachActivation) {
    pf::Node* n = runtime.scene.CreateNode("flash");
    n->AddComponent<MonoActive>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Each activation restarts the timer: visible at 0.25 s, hidden at 0.35 s.
        n->SetActive(true);
        RunSeconds(0.25f);
        EXPECT_TRUE(n->ActiveSelf());
        RunSeconds(0.1f);
        EXPECT_FALSE(n->ActiveSelf());
    }
}

TEST_F(SelfTimerTest, MonoDestroyRemovesItsNodeInGameTime) {
    pf::Node* n = runtime.scene.CreateNode("fx");
    n->AddComponent<MonoDestroy>();
    pf::Weak<pf::Node> weak = n;
    runtime.clock.SetTimeScale(0);
    // Two seconds at scale 0 do not count, so the node still lives 0.9 s after time resumes and is
    // gone at 1.1 s.
    RunSeconds(2);
    EXPECT_TRUE(weak.IsAlive());
    runtime.clock.SetTimeScale(1);
    RunSeconds(0.9f);
    EXPECT_TRUE(weak.IsAlive());
    RunSeconds(0.2f);
    EXPECT_FALSE(weak.IsAlive());
}

TEST_F(SelfTimerTest, MonoRotateTurnsClockwiseInGameTime) {
    pf::Node* n = runtime.scene.CreateNode("spinner");
    n->AddComponent<MonoRotate>();
    RunFrames(45);
    // A clockwise turn lowers the angle, so 200 degrees from 0 reads as 160. The tolerance of 5
    // leaves room for frame rounding.
    EXPECT_NEAR(n->EulerZ(), 160, 5);
    runtime.clock.SetTimeScale(0);
    float before = n->EulerZ();
    RunFrames(10);
    EXPECT_FLOAT_EQ(n->EulerZ(), before);
}

}  // namespace
}  // namespace gg
