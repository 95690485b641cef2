// The colour-blind marks switch of the pause dialog: stored like the sound
// setting, and at once every gem on the board and in the tray shows (or
// stops showing) the symbol of its colour, also after a restart.
#include <string>

#include "game/core/CubeBinder.h"
#include "game/core/CubeBlock.h"
#include "game/core/GamePlayer.h"
#include "game/core/VantorAct.h"
#include "game/framework/Preference.h"
#include "platform/ui/Image.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

class ColourMarksSceneTest : public SceneFixture {
  protected:
    void SetUp() override { Launch(); }

    // The sprite names of every gem on show: "m" for a marked one, "g" plain.
    std::string Gems() {
        std::string kinds;
        auto kind = [](const pf::Image* image) {
            const std::string& name = image->GetSprite()->name;
            return name.rfind("mark_gem_", 0) == 0 ? 'm' : name.rfind("gem_", 0) == 0 ? 'g' : '?';
        };
        for (const auto& line : VantorAct::Ins->info()->blocks()) {
            for (CubeBlock* cell : line) {
                if (cell->HasBlock()) kinds += kind(cell->icon);
            }
        }
        pf::Node* tray = VantorAct::Ins->dragLayer;
        for (int i = 0; i < tray->ChildCount(); ++i) {
            pf::Node* piece = tray->GetChild(i);
            for (int c = 0; c < piece->ChildCount(); ++c)
                kinds += kind(piece->GetChild(c)->GetComponent<pf::Image>());
        }
        return kinds;
    }

    void ToggleMarks() {
        Tap("OnBtnPause");
        Step(0.5);
        Tap("btnMarks");
        Tap("OnBtnPlay");
        Step(0.5);
    }
};

TEST_F(ColourMarksSceneTest, TheSwitchMarksEveryGemAtOnceAndIsKept) {
    ASSERT_TRUE(PlayOneMove());
    ASSERT_TRUE(PlayOneMove());
    std::string plain = Gems();
    ASSERT_EQ(plain.find_first_not_of('g'), std::string::npos) << plain;
    EXPECT_FALSE(State()["settings"]["colourMarks"].get<bool>());

    ToggleMarks();
    EXPECT_EQ(Gems(), std::string(plain.size(), 'm'));
    EXPECT_TRUE(State()["settings"]["colourMarks"].get<bool>());
    EXPECT_EQ(Stored().GetInt(Preference::KEY_COLOUR_MARKS, -1), 1);
    ASSERT_TRUE(PlayOneMove());
    EXPECT_EQ(Gems().find_first_not_of('m'), std::string::npos) << "new gems come marked";

    Restart();
    EXPECT_EQ(Gems().find_first_not_of('m'), std::string::npos) << "kept over a restart";
    Tap("OnBtnPause");
    Step(0.5);
    Tap("btnMarks");
    EXPECT_EQ(Gems().find_first_not_of('g'), std::string::npos) << "the switch starts on";
    EXPECT_EQ(Stored().GetInt(Preference::KEY_COLOUR_MARKS, -1), 0);
}

}  // namespace
}  // namespace gg::test
