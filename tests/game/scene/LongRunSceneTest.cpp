// A game left open for days: game time keeps telling one frame from the
// next, every frame runs its one or two fixed steps, and the game still
// plays. The clock is wound forward on its own (nothing of the scene runs
// in between, as when nothing moves), then the whole scene runs on it.
#include <cmath>

#include "platform/time/Clock.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

class LongRunSceneTest : public SceneFixture {
  protected:
    // Frames of the longest length a frame may have, until game time has
    // passed `seconds`.
    void WindClockTo(double seconds) {
        pf::Clock& clock = Rt().clock;
        while (clock.Time() < seconds) clock.BeginFrame(pf::Clock::kMaxDelta);
    }
    // One second of 1/45 s frames; each must advance game time by its own
    // length and run one or two fixed steps.
    void ExpectSteadyFrames(const char* when) {
        pf::Clock& clock = Rt().clock;
        double start = clock.Time();
        double fixedStart = clock.FixedTime();
        for (int i = 0; i < 45; ++i) {
            double before = clock.Time();
            double fixedBefore = clock.FixedTime();
            Frame();
            ASSERT_NEAR(clock.Time() - before, 1.0 / 45, 1e-6) << when << ", frame " << i;
            long steps = std::lround((clock.FixedTime() - fixedBefore) / clock.fixedDeltaTime);
            ASSERT_GE(steps, 1) << when << ", frame " << i;
            ASSERT_LE(steps, 2) << when << ", frame " << i;
        }
        EXPECT_NEAR(clock.Time() - start, 1.0, 1e-5) << when;
        EXPECT_NEAR(clock.FixedTime() - fixedStart, 1.0, 0.021) << when;
    }
};

TEST_F(LongRunSceneTest, SixDaysOpenTheFramesStayShortAndTheGamePlays) {
    Launch();
    ASSERT_TRUE(PlayOneMove());
    // 2^18 s (three days) and 2^19 s (six days) are where a float clock
    // first loses whole frames and then stops.
    for (double days : {3.1, 6.2}) {
        WindClockTo(days * 86400);
        ASSERT_NO_FATAL_FAILURE(ExpectSteadyFrames(days < 5 ? "three days" : "six days"));
    }
    // Delayed work and animations still keep their times: the pause dialog
    // opens and its exit animation hides it again.
    Tap("OnBtnPause");
    Step(0.5);
    EXPECT_TRUE(Showing("VantorPauseDlg"));
    Back();
    Step(1);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_TRUE(PlayOneMove());
}

}  // namespace
}  // namespace gg::test
