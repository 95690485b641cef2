// A finger-up that never arrived: the next press cancels the press still
// held, so nothing is clicked, dropped or smashed where the finger last was.
#include <string>
#include <vector>

#include "app/GameSnapshot.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

class LostReleaseSceneTest : public SceneFixture {
  protected:
    void SetUp() override {
        Launch();
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(PlayOneMove());
        Step(1);
    }
    pf::Vec2 Cell(int x, int y) { return app::GameSnapshot::CellScreen(x, y).value_or(pf::Vec2{}); }
    // The finger goes down again on an empty cell, without a handler, and
    // this time lets go.
    void PressAgainAndRelease() {
        Step(0.2);
        pf::Vec2 elsewhere = Cell(8, 8);
        Press(elsewhere);
        Release(elsewhere);
        Step(0.5);
    }
    static bool HasPreview(const Json& state) {
        for (const auto& row : state["board"]) {
            if (row.get<std::string>().find('p') != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(LostReleaseSceneTest, AHeldButtonIsNotClicked) {
    Json before = State();
    Press(CenterOf("OnBtnReset"));
    PressAgainAndRelease();
    Json after = State();
    EXPECT_EQ(after["board"], before["board"]) << "a new game started";
    EXPECT_EQ(after["score"], before["score"]);
}

TEST_F(LostReleaseSceneTest, ADraggedPieceGoesBackToItsSlot) {
    Json before = State();
    ASSERT_FALSE(before["tray"].empty());
    const Json& piece = before["tray"][0];
    pf::Vec2 from{piece["screen"][0].get<float>(), piece["screen"][1].get<float>()};
    Press(from);
    // Up over the board until the piece would land somewhere.
    pf::Vec2 at = from;
    for (int i = 0; i < 60 && !HasPreview(State()); ++i) {
        at = at + pf::Vec2{0, 12};
        Move(at);
    }
    ASSERT_TRUE(HasPreview(State())) << "the piece never came over a free spot";
    PressAgainAndRelease();
    Json after = State();
    EXPECT_EQ(after["board"], before["board"]) << "dropped where the finger was lost";
    EXPECT_EQ(after["tray"], before["tray"]) << "the piece is back in its slot";
}

TEST_F(LostReleaseSceneTest, AHeldHammerSmashesNothingAndGoesBack) {
    Json before = State();
    pf::Vec2 home = CenterOf("btnHammer");
    Press(home);
    // Over the filled corner of the board, where a release would smash.
    pf::Vec2 over = Cell(1, 1);
    for (int i = 1; i <= 10; ++i) Move(home + (over - home) * (float(i) / 10));
    PressAgainAndRelease();
    Json after = State();
    EXPECT_EQ(after["board"], before["board"]) << "smashed where the finger was lost";
    EXPECT_EQ(after["hammer"], before["hammer"]);
    EXPECT_EQ(CenterOf("btnHammer"), home);
}

}  // namespace
}  // namespace gg::test
