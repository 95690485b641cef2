/*
 * Checks the shake tween and, separately, the waypoints that ShakePath builds. The tween is
 * stepped frame by frame and its distance from the start measured in world space. The path is
 * built directly, and its segment count, timing, magnitudes and turns are compared. Two tests seed
 * Random first so that their draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Random.h"
#include "platform/tween/ShakePath.h"
#include "tests/platform/tween/TweenFixture.h"

namespace pf::test {
namespace {

class ShakeTest : public TweenFixture {};

float Length2D(Vec3 v) {
    return std::hypot(v.x, v.y);
}

// Angle between two directions in degrees, 0 to 180.
// atan2 of cross and dot stays accurate near a half turn, where acos does not.
float AngleBetween(Vec3 a, Vec3 b) {
    // For (1, 0) and (-1, 0) cross is 0 and dot is -1, so atan2 gives pi and the result is 180.
    // The later fabs drops the direction of the turn.
    float cross = a.x * b.y - a.y * b.x;
    float dot = a.x * b.x + a.y * b.y;
    return std::fabs(std::atan2(cross, dot)) * 180 / std::numbers::pi_v<float>;
}

TEST_F(ShakeTest, EndsExactlyWhereItStartedAndStaysWithinStrength) {
    Random::Seed(7);
    Node* parent = MakeNode({1, -2, 0}, "parent");
    // The parent's scale of 2 shows that strength is in world units: applied locally, 0.4 could
    // reach 0.8.
    parent->SetLocalScale({2, 2, 1});
    Node* node = parent->CreateChild("shaken");
    node->SetLocalPosition({0.5f, 0.25f, 3});
    Vec3 start = node->WorldPosition();
    tweens.ShakePosition(node, 0.6f, 0.4f);
    float farthest = 0;
    // 60 frames of 0.01 cover the 0.6 seconds; the cap keeps a shake that does not end from
    // hanging the test.
    for (int i = 0; i < 60 && tweens.HasActive(); ++i) {
        runtime.Frame(0.01f);
        Vec3 offset = node->WorldPosition() - start;
        farthest = std::max(farthest, Length2D(offset));
        EXPECT_FLOAT_EQ(offset.z, 0);
    }
    EXPECT_FALSE(tweens.HasActive());
    EXPECT_EQ(node->LocalPosition(), Vec3(0.5f, 0.25f, 3));
    EXPECT_LE(farthest, 0.4f + 1e-5f);
    EXPECT_GT(farthest, 0.1f);
}

TEST_F(ShakeTest, NoDurationMakesNoTween) {
    EXPECT_FALSE(tweens.ShakePosition(MakeNode(), 0, 1).IsActive());
    EXPECT_FALSE(tweens.HasActive());
}

TEST(ShakePathTest, SegmentsFollowVibratoAndFadeOut) {
    struct Case {
        float duration;
        int segments;
    };
    // The count is duration times 10, rounded down but at least 2: 0.35 gives 3, while 0.1 gives 1
    // and is raised to 2.
    for (Case c : {Case{1, 10}, Case{0.35f, 3}, Case{0.1f, 2}, Case{0.05f, 2}}) {
        ShakePath path;
        path.Build(c.duration, 1, 10, 90, true);
        EXPECT_EQ(path.SegmentCount(), c.segments) << c.duration;
    }
    ShakePath path;
    path.Build(0.4f, 2, 10, 0, true);  // N = 4, no randomness
    ASSERT_EQ(path.SegmentCount(), 4);
    // Segment i lasts (i + 1) / 10 of the shake.
    EXPECT_FLOAT_EQ(path.SegmentEnd(0), 0.1f);
    EXPECT_FLOAT_EQ(path.SegmentEnd(1), 0.3f);
    EXPECT_FLOAT_EQ(path.SegmentEnd(2), 0.6f);
    EXPECT_FLOAT_EQ(path.SegmentEnd(3), 1);
    // Magnitudes drop by strength / N; each turn is exactly 180 degrees.
    EXPECT_FLOAT_EQ(Length2D(path.Waypoint(0)), 2);
    EXPECT_FLOAT_EQ(Length2D(path.Waypoint(1)), 1.5f);
    EXPECT_FLOAT_EQ(Length2D(path.Waypoint(2)), 1);
    EXPECT_EQ(path.Waypoint(3), Vec3(0, 0, 0));
    EXPECT_NEAR(AngleBetween(path.Waypoint(0), path.Waypoint(1)), 180, 1e-3f);
    EXPECT_NEAR(AngleBetween(path.Waypoint(1), path.Waypoint(2)), 180, 1e-3f);
    // Linear between waypoints.
    Vec3 mid = path.Offset(0.2f);
    // 0.2 lies half way between the segment ends 0.1 and 0.3, hence the factor 0.5.
    Vec3 expected = Vec3::Lerp(path.Waypoint(0), path.Waypoint(1), 0.5f);
    EXPECT_NEAR(mid.x, expected.x, 1e-5f);
    EXPECT_NEAR(mid.y, expected.y, 1e-5f);
    EXPECT_EQ(path.Offset(1), Vec3(0, 0, 0));
}

TEST(ShakePathTest, TurnsStayWithinRandomnessOfAHalfTurn) {
    Random::Seed(11);
    ShakePath path;
    path.Build(3, 1, 10, 30, false);
    ASSERT_EQ(path.SegmentCount(), 30);
    // Turns may be 150 to 210 degrees, which AngleBetween folds to 150 to 180. The last waypoint
    // is left out, since a return to zero has no direction to measure.
    for (int i = 0; i + 2 < path.SegmentCount(); ++i) {
        EXPECT_FLOAT_EQ(Length2D(path.Waypoint(i)), 1);
        EXPECT_GE(AngleBetween(path.Waypoint(i), path.Waypoint(i + 1)), 150 - 1e-3f);
    }
    // Without fade-out every segment lasts the same.
    EXPECT_FLOAT_EQ(path.SegmentEnd(0), 1.0f / 30);
}

}  // namespace
}  // namespace pf::test
