// The three tutorial steps through the real scene: only the scripted drop is
// taken, the tutorial's points carry into the first game, and a restart
// resumes at the stored step.
#include <string>
#include <vector>

#include "game/progression/StoragePuzzle.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

struct TutorialStep {
    std::vector<std::string> board;
    int type;    // 1 to 15, as the driver reports it
    int x, y;    // the accepted anchor
    int points;  // cells plus the bonus of its lines
};

const std::vector<TutorialStep> kSteps = {
    {{".........", ".........", ".........", "##.######", "##.######", "##.######", ".........",
      ".........", "........."},
     13,
     2,
     3,
     3 + 30},
    {{"..###....", "..###....", "..###....", "..###....", ".........", "..###....", "..###....",
      "..###....", "..###...."},
     3,
     2,
     4,
     3 + 30},
    {{"....##...", "....##...", "....##...", "....##...", "####..###", "####..###", "....##...",
      "....##...", "....##..."},
     10,
     4,
     4,
     4 + 60},
};

// The board with every filled cell as '#', whatever its colour.
std::vector<std::string> Shape(const nlohmann::ordered_json& state) {
    std::vector<std::string> rows = state["board"].get<std::vector<std::string>>();
    for (std::string& row : rows) {
        for (char& c : row) c = c == '.' ? '.' : '#';
    }
    return rows;
}

class TutorialSceneTest : public SceneFixture {
  protected:
    void SetUp() override {
        LaunchOptions fresh;
        fresh.helpIndex = 0;
        Launch(fresh);
    }

    void ExpectStep(int index) {
        Json state = State();
        EXPECT_TRUE(state["tutorial"].get<bool>());
        EXPECT_EQ(state["helpIdx"], index);
        EXPECT_EQ(Shape(state), kSteps[size_t(index)].board) << "step " << index;
        ASSERT_EQ(state["tray"].size(), 1u);
        EXPECT_EQ(state["tray"][0]["slot"], 1);
        EXPECT_EQ(state["tray"][0]["type"], kSteps[size_t(index)].type);
        EXPECT_EQ(state["tray"][0]["color"], 1);
    }
    // The accepted drop, then the second until the next step has been laid out.
    void Complete(int index) {
        const TutorialStep& step = kSteps[size_t(index)];
        ASSERT_EQ(DragPiece(1, step.x, step.y), true);
        Step(1.1);
    }
};

TEST_F(TutorialSceneTest, OnlyTheScriptedDropIsTakenAndThePointsCarryIntoTheFirstGame) {
    ExpectStep(0);
    // It would fit one row lower, but only the scripted spot counts.
    EXPECT_EQ(DragPiece(1, 2, 4), false);
    EXPECT_EQ(Shape(State()), kSteps[0].board);
    EXPECT_EQ(State()["tray"].size(), 1u);

    int score = 0;
    for (int index = 0; index < 3; ++index) {
        ExpectStep(index);
        Complete(index);
        score += kSteps[size_t(index)].points;
        EXPECT_EQ(Stored().GetInt(StoragePuzzle::KEY_HELP_INDEX, 0), index + 1);
    }
    Json state = State();
    EXPECT_FALSE(state["tutorial"].get<bool>());
    EXPECT_EQ(state["score"], score);
    EXPECT_EQ(state["tray"].size(), 3u);
    EXPECT_EQ(TextOf("lblScore"), std::to_string(score));
    EXPECT_TRUE(Rt().scene.FindByName("btnHammer")->ActiveInHierarchy());
}

TEST_F(TutorialSceneTest, PanelButtonsDoNothingWhileItRuns) {
    EXPECT_FALSE(Rt().scene.FindByName("btnHammer")->ActiveInHierarchy());
    for (const char* button : {"OnBtnPause", "OnBtnReset", "OnBtnWheel", "OnBtnQuest"}) {
        Tap(button);
        Step(0.5);
        EXPECT_TRUE(Dialogs().empty()) << button;
    }
    ExpectStep(0);
}

// Nothing moves once the first game has dealt and settled: no frame may be
// redrawn until the player touches the screen again.
TEST_F(TutorialSceneTest, TheGameGoesIdleAfterTheTutorial) {
    for (int index = 0; index < 3; ++index) Complete(index);
    ASSERT_FALSE(State()["tutorial"].get<bool>());
    Step(3);
    long before = State()["redraws"].get<long>();
    Step(10);
    EXPECT_EQ(State()["redraws"].get<long>(), before) << "frames redrawn with nothing moving";

    ASSERT_TRUE(PlayOneMove());
    EXPECT_GT(State()["redraws"].get<long>(), before) << "a move must be drawn";
}

TEST_F(TutorialSceneTest, ARestartResumesAtTheStoredStep) {
    Complete(0);
    Restart();
    ExpectStep(1);
    Complete(1);
    ExpectStep(2);
}

}  // namespace
}  // namespace gg::test
