/*
 * Checks GameApp's delayed posts, node destruction, focus logging and what its creation sets up.
 * SetUp adds a new GameApp to the scene for each test, and posted callbacks append to `ran`, which
 * then shows what ran and in which order. Posts count game time, so they need the runtime to be
 * stepped and the clock's scale to be above zero.
 */
#include <string>
#include <vector>

#include "game/framework/GameApp.h"
#include "platform/core/Log.h"
#include "tests/platform/RuntimeFixture.h"

namespace gg {
namespace {

class GameAppTest : public pf::test::RuntimeFixture {
  protected:
    void SetUp() override { app = runtime.scene.CreateNode("GameApp")->AddComponent<GameApp>(); }
    GameApp* app = nullptr;
    std::vector<std::string> ran;
};

TEST_F(GameAppTest, CreationPublishesInsAndKeepsTheScreenOn) {
    EXPECT_EQ(GameApp::Ins, app);
    EXPECT_EQ(runtime.screen.SleepTimeout(), pf::Screen::kNeverSleep);
}

TEST_F(GameAppTest, PostsRunInOrderOfTheirDelays) {
    // The longer delay is posted first, so a queue that ran posts in call order would fail.
    app->PostDelayed(0.6f, [this] { ran.push_back("0.6"); });
    app->Post([this] { ran.push_back("0.25"); }, 0.25f);
    RunSeconds(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"0.25", "0.6"}));
}

TEST_F(GameAppTest, PostWaitsWhileTimeStandsStill) {
    runtime.clock.SetTimeScale(0);
    app->PostDelayed(0.1f, [this] { ran.push_back("ran"); });
    // A whole second of frames at scale 0 uses up none of the 0.1 s delay.
    RunSeconds(1);
    EXPECT_TRUE(ran.empty());
    runtime.clock.SetTimeScale(1);
    RunSeconds(0.2f);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(GameAppTest, AnEmptyPostLogsInsteadOfCrashing) {
    pf::LogCapture log;
    app->PostDelayed(0, nullptr);
    RunFrames(2);
    EXPECT_EQ(log.Count(pf::LogLevel::Error), 1);
}

TEST_F(GameAppTest, DestroyDetachesAtOnce) {
    pf::Node* parent = runtime.scene.CreateNode("parent");
    pf::Node* child = parent->CreateChild("child");
    parent->CreateChild("other");
    GameApp::Destroy(child);
    // No frame has run yet, so the child must have left its parent inside Destroy itself.
    EXPECT_EQ(parent->ChildCount(), 1);
    // The cast gives the null a node type; destroying a null node has no effect.
    GameApp::Destroy(static_cast<pf::Node*>(nullptr));
    RunFrames(1);
    EXPECT_EQ(runtime.scene.FindByName("child"), nullptr);
}

TEST_F(GameAppTest, FocusChangesAreLogged) {
    pf::LogCapture log;
    // The last field carries the focus state, logged as "True" or "False" in the order queued.
    runtime.QueueInput({pf::InputEvent::Type::Focus, {}, pf::Key::Escape, true});
    runtime.QueueInput({pf::InputEvent::Type::Focus, {}, pf::Key::Escape, false});
    RunFrames(1);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].text.find("True"), std::string::npos);
    EXPECT_NE(log.Lines()[1].text.find("False"), std::string::npos);
}

}  // namespace
}  // namespace gg
