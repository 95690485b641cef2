// A component reaches the services of the runtime whose scene it is in, not
// those of whichever runtime was made last (the current one): two games in one
// process (a test beside a tool, a restart) never cross their screens, keys,
// stores, cameras or delayed work.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Runtime.h"
#include "platform/audio/NullMixer.h"
#include "platform/scene/Camera.h"
#include "platform/store/MemoryStore.h"

namespace pf::test {
namespace {

class SceneServicesTest : public ::testing::Test {
  protected:
    SceneServicesTest() {
        own.screen.SetSize(300, 500);
        other = std::make_unique<Runtime>();  // made last: the current runtime
        other->screen.SetSize(700, 900);
        component = own.scene.CreateNode("part")->AddComponent<Component>();
    }

    Runtime own;
    std::unique_ptr<Runtime> other;
    Component* component = nullptr;
};

TEST_F(SceneServicesTest, EachServiceIsTheOneOfTheRuntimeRunningTheComponentsScene) {
    ASSERT_EQ(Runtime::Current(), other.get());
    EXPECT_EQ(&component->GetScreen(), &own.screen);
    EXPECT_EQ(component->GetScreen().Width(), 300);
    EXPECT_EQ(&component->GetInput(), &own.input);
    EXPECT_EQ(&component->GetEvents(), &own.events);
    EXPECT_EQ(&component->GetClock(), &own.clock);
    EXPECT_EQ(&component->Tweens(), &own.tweens);
    EXPECT_EQ(&component->GetStore(), &own.Store());
    EXPECT_EQ(&component->GetMixer(), &own.Mixer());
}

TEST_F(SceneServicesTest, AReplacedStoreOrMixerIsTheOneComponentsReach) {
    own.SetStore(std::make_unique<MemoryStore>());
    own.SetMixer(std::make_unique<NullMixer>(own.clock));
    EXPECT_EQ(&component->GetStore(), &own.Store());
    EXPECT_EQ(&component->GetMixer(), &own.Mixer());
}

TEST_F(SceneServicesTest, DelayedWorkRunsOnTheFramesOfItsOwnRuntime) {
    int runs = 0;
    component->PostNextFrame([&runs] { ++runs; });
    other->Frame(0.1f);
    EXPECT_EQ(runs, 0);
    own.Frame(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST_F(SceneServicesTest, ACameraBecomesTheMainCameraOfItsOwnRuntime) {
    own.scene.CreateNode("camera")->AddComponent<Camera>();
    EXPECT_TRUE(own.mainCamera);
    EXPECT_FALSE(other->mainCamera);
}

TEST(SceneServicesOutsideAScene, ANodeInNoSceneHasNoServices) {
    Runtime running;
    Node loose("template part");
    Component* part = loose.AddComponent<Component>();
    EXPECT_EQ(part->Services().screen, nullptr);
    EXPECT_EQ(part->Services().scheduler, nullptr);
}

}  // namespace
}  // namespace pf::test
