// The scene our code builds has every piece of wiring that the game relies
// on without asking again, and a hole is caught where the scene is built.
#include "game/core/VantorAct.h"
#include "game/panel/PuzzleTable.h"
#include "game/scene/SceneWiring.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

using SceneWiringTest = SceneFixture;

TEST_F(SceneWiringTest, TheBuiltSceneHasAllItsWiring) {
    Launch();
    EXPECT_TRUE(SceneWiring::Check());
}

TEST_F(SceneWiringTest, TheTutorialSceneHasAllItsWiring) {
    LaunchOptions fresh;
    fresh.helpIndex = 0;
    Launch(fresh);
    EXPECT_TRUE(SceneWiring::Check());
}

#ifdef NDEBUG
TEST_F(SceneWiringTest, AHoleIsOneLineNamingTheFieldToSet) {
    Launch();
    expectedErrors = 1;
    PuzzleTable* table = VantorAct::Ins->table;
    pf::Text* fly = table->scoreFly;
    table->scoreFly = nullptr;
    EXPECT_FALSE(SceneWiring::Check());
    table->scoreFly = fly;
    EXPECT_TRUE(log.Contains("set PuzzleTable.scoreFly"));
}
#else
TEST_F(SceneWiringTest, AHoleStopsADebugBuildNamingTheFieldToSet) {
    Launch();
    PuzzleTable* table = VantorAct::Ins->table;
    pf::Text* fly = table->scoreFly;
    table->scoreFly = nullptr;
    EXPECT_DEATH(SceneWiring::Check(), "set PuzzleTable.scoreFly");
    table->scoreFly = fly;
}
#endif

}  // namespace
}  // namespace gg::test
