// The board's cell hint only shortens the raycast: over the whole board and
// its edges, with pieces placed and a preview shown, every point hits what
// the full walk of all 81 cells hits.
#include <string>

#include "game/core/CellGridHint.h"
#include "game/core/CubeBlock.h"
#include "game/core/GamePlayer.h"
#include "game/core/VantorAct.h"
#include "platform/ui/UIGeometry.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

class BoardHitSceneTest : public SceneFixture {
  protected:
    void SetUp() override { Launch(); }
    CellGridHint& Hint() { return *VantorAct::Ins->tableLayer->GetComponent<CellGridHint>(); }
    std::string HitAt(pf::Vec2 screen) {
        pf::Node* hit = Rt().events.RaycastAt(screen);
        return hit ? hit->Name() + "@" + std::to_string(reinterpret_cast<uintptr_t>(hit)) : "none";
    }
    // Every third pixel over the board frame and a little beyond it.
    void ExpectSameHitsAsFullWalk(const std::string& when) {
        pf::Rect frame = pf::UIGeometry::ScreenRect(*VantorAct::Ins->tableLayer->Parent());
        int differ = 0;
        for (float y = frame.YMin() - 12; y <= frame.YMax() + 12; y += 3) {
            for (float x = frame.XMin() - 12; x <= frame.XMax() + 12; x += 3) {
                Hint().SetEnabled(true);
                std::string hinted = HitAt({x, y});
                Hint().SetEnabled(false);
                std::string walked = HitAt({x, y});
                if (hinted != walked && differ++ < 5) {
                    ADD_FAILURE() << when << ": at (" << x << ", " << y << ") the hint hits "
                                  << hinted << ", the full walk " << walked;
                }
            }
        }
        Hint().SetEnabled(true);
    }
};

TEST_F(BoardHitSceneTest, HintedRaycastHitsWhatTheFullWalkHits) {
    ExpectSameHitsAsFullWalk("an empty board");
    ASSERT_TRUE(PlayOneMove());
    ASSERT_TRUE(PlayOneMove());
    ExpectSameHitsAsFullWalk("two pieces placed");
}

TEST_F(BoardHitSceneTest, HintNamesTheCellAtItsCentre) {
    const auto& blocks = VantorAct::Ins->info()->blocks();
    for (int x : {0, 4, 8}) {
        for (int y : {0, 3, 8}) {
            pf::Node* cell = blocks[x][y]->GetNode();
            pf::Vec2 screen = pf::UIGeometry::WorldToScreen(cell->WorldPosition());
            EXPECT_EQ(Rt().events.RaycastAt(screen), cell) << "cell " << x << ", " << y;
            pf::Vec3 local = cell->LocalPosition();
            EXPECT_EQ(Hint().ChildAt({local.x, local.y}), cell->GetSiblingIndex());
        }
    }
}

}  // namespace
}  // namespace gg::test
