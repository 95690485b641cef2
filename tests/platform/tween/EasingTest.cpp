/*
 * Compares the easing curves with a table of known values, then checks their ends, the clamping of
 * their input and the default curve.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <vector>

namespace pf::test {
namespace {

// A table row holds the expected outputs at three inputs. InOutQuad at 0.25, for example, is 2 *
// 0.25 * 0.25 = 0.125, and its second half mirrors that to 0.875.
struct Curve {
    Ease ease;
    const char* name;
    float at25, at50, at75;
};

// Hand-computed from the curve definitions at t = 0.25, 0.5 and 0.75.
const std::vector<Curve> kCurves = {
    {Ease::Linear, "Linear", 0.25f, 0.5f, 0.75f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f, 0.5625f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f, 0.9375f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f, 0.875f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f, 0.421875f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f, 0.984375f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f, 0.9375f},
    {Ease::InSine, "InSine", 0.0761205f, 0.2928932f, 0.6173166f},
    {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f, 0.9238795f},
    {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f, 0.8535534f},
};

TEST(EasingTest, CurvesMatchTheirDefinitions) {
    for (const Curve& c : kCurves) {
        // The curves share one loop, so the trace names the one that failed.
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.at25, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.at50, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.75f), c.at75, 1e-6f);
    }
}

// The ends are compared exactly, so a finished curve may leave no rounding error. Unclamped,
// InQuad would give 9 at -3 and 49 at 7.
TEST(EasingTest, EndsAreExactAndOutOfRangeIsClamped) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Easing::Evaluate(c.ease, 0), 0);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1), 1);
        EXPECT_EQ(Easing::Evaluate(c.ease, -3), 0);
        EXPECT_EQ(Easing::Evaluate(c.ease, 7), 1);
    }
}

TEST(EasingTest, DefaultIsQuadraticEaseOut) {
    EXPECT_EQ(Easing::kDefault, Ease::OutQuad);
    // OutQuad gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Easing::kDefault, 0.5f), 0.75f);
}

}  // namespace
}  // namespace pf::test
