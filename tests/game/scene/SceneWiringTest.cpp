// The scene our code builds has every piece of wiring that the game relies
// on without asking again, and a hole is caught where the scene is built.
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "game/core/VantorAct.h"
#include "game/panel/HelpItem.h"
#include "game/panel/HelpLayer.h"
#include "game/panel/PuzzleTable.h"
#include "game/scene/SceneWiring.h"
#include "platform/ui/Image.h"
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

// A hole in the wiring, made in the built scene, and the fix its check names.
struct Hole {
    const char* name;
    // Makes the hole and returns what puts the scene back.
    std::function<std::function<void()>()> make;
    const char* fix;
};

const Hole kHoles[] = {
    {"the move's fly-up label",
     [] {
         PuzzleTable* table = VantorAct::Ins->table;
         return [table, fly = std::exchange(table->scoreFly, nullptr)] { table->scoreFly = fly; };
     },
     "set PuzzleTable.scoreFly"},
    {"a praise image",
     [] {
         PuzzleTable* table = VantorAct::Ins->table;
         pf::Image* last = table->scoreTipText.back();
         table->scoreTipText.pop_back();
         return [table, last] { table->scoreTipText.push_back(last); };
     },
     "give PuzzleTable.scoreTipText one image a praise"},
    {"the hammer's flying icon",
     [] {
         PuzzleTable* table = VantorAct::Ins->table;
         return [table, icon = std::exchange(table->icoMoveHammer, nullptr)] {
             table->icoMoveHammer = icon;
         };
     },
     "set PuzzleTable.icoMoveHammer and icoMoveRefresh"},
    {"a tutorial step's guide",
     [] {
         HelpLayer* help = VantorAct::Ins->helpLayer;
         std::vector<HelpItem*> items = help->helpItems;
         help->helpItems.resize(1);
         return [help, items] { help->helpItems = items; };
     },
     "give HelpLayer.helpItems one item a tutorial step"},
};

#ifdef NDEBUG
TEST_F(SceneWiringTest, EachHoleIsOneLineNamingTheFix) {
    Launch();
    expectedErrors = int(std::size(kHoles));
    for (const Hole& hole : kHoles) {
        SCOPED_TRACE(hole.name);
        pf::LogCapture lines;
        std::function<void()> restore = hole.make();
        EXPECT_FALSE(SceneWiring::Check());
        restore();
        EXPECT_EQ(lines.Count(pf::LogLevel::Error), 1);
        EXPECT_TRUE(lines.Contains(hole.fix));
    }
    EXPECT_TRUE(SceneWiring::Check());
}
#else
TEST_F(SceneWiringTest, EachHoleStopsADebugBuildNamingTheFix) {
    Launch();
    for (const Hole& hole : kHoles) {
        SCOPED_TRACE(hole.name);
        std::function<void()> restore = hole.make();
        EXPECT_DEATH(SceneWiring::Check(), hole.fix);
        restore();
    }
}
#endif

}  // namespace
}  // namespace gg::test
