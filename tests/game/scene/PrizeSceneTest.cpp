// Prizes through the real scene: what is earned is stored at once and the
// animations only show it, every prize is shown and paid once and in turn,
// and the power-up's arrival is a nudge of its button.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/progression/StoragePuzzle.h"
#include "platform/scene/Node.h"
#include "platform/ui/UIGeometry.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

class PrizeSceneTest : public SceneFixture {
  protected:
    pf::Vec2 ScreenAt(const std::string& name) {
        return pf::UIGeometry::ScreenRect(*Rt().scene.FindByName(name)).Center();
    }
};

// At the 720 x 1280 reference a canvas unit is a pixel.
TEST_F(PrizeSceneTest, ABoughtPowerUpLandsWithANudgeOfItsButton) {
    Stored().SetInt(StoragePuzzle::KEY_COIN, 500);
    Stored().SetInt(StoragePuzzle::KEY_HAMMER, 0);
    Launch();
    Step(1);  // the bars slide in
    pf::Vec2 rest = ScreenAt("btnHammer");
    Tap("btnHammer");
    Tap("OnBtnCoin");
    float farthest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Frame();
        pf::Vec2 at = ScreenAt("btnHammer");
        farthest = std::max(farthest, std::hypot(at.x - rest.x, at.y - rest.y));
    }
    EXPECT_GT(farthest, 0.5f) << "the button shakes when the icon lands";
    EXPECT_LE(farthest, 6.5f);
    EXPECT_EQ(ScreenAt("btnHammer").x, rest.x);
    EXPECT_EQ(TextIn("btnHammer", "count/num"), "x1");
}

}  // namespace
}  // namespace gg::test
